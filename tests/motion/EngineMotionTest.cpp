/*
 * Drives tweens, clips, skeletons, particles and animators through whole engine frames and checks
 * what reaches the scene objects. Each test builds objects, starts motions with play or a
 * component, steps frames with a fixed time step and then reads transforms, component state or the
 * log filled by callbacks. The fixture resets the engine and the tween runner around each test, so
 * handles and object references are valid only within one test. Components named in a template
 * need registerMotionComponentTypes before the template is instantiated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"
#include "tests/motion/EngineMotionFixture.h"

namespace motion {
namespace {

// 1/64 is exact in binary, so frame times add up without rounding: 8 frames are exactly 0.125 s
// and 16 are 0.25 s. The exact end values and frame numbers expected below rest on this.
constexpr float kDt = 1.0f / 64.0f;

// Stands in for a UI label: alpha and a byte colour, as the UI widgets offer them.
struct ByteColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
class FakeLabel : public engine::Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }
  ByteColor color() const { return color_; }
  void setColor(ByteColor c) { color_ = c; }

 private:
  float alpha_ = 1.0f;
  ByteColor color_;
};

// Stands in for a canvas group: a plain alpha field.
class FakeGroup : public engine::Component {
 public:
  float alpha = 1.0f;
};

// Starts a slide from its update hook on the first frame, as screen code does.
class SlideOnFirstUpdate : public engine::Component {
 public:
  void update() override {
    // The update hook runs on each frame, so without the flag a new slide would be started every
    // time.
    if (started_) return;
    started_ = true;
    play(moveLocalX(object(), 64.0f, 1.0)).setEase(Ease::Linear);
  }

 private:
  bool started_ = false;
};

// Collects callback reports in log. The callbacks made by note hold a pointer to the fixture, so
// the tweens must be gone before it is destroyed; the base TearDown resets them, and an override
// here would have to keep that call.
class EngineMotionTest : public EngineMotionFixture {
 protected:
  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::stepFrame(kDt);
  }
  std::function<void()> note(std::string what) {
    // The text is captured by value because the callback runs long after note has returned.
    return [this, what] { log.push_back(what); };
  }

  std::vector<std::string> log;
};

TEST_F(EngineMotionTest, TransformTweensRunInTheFramesAnimationPhaseOnTheirClock) {
  engine::SceneObject& parent = engine::createObject("parent");
  parent.transform().setLocalPosition({100, 0, 0});
  engine::SceneObject& box = engine::createObject("box", &parent);

  play(moveLocalX(box, 20.0f, 0.25)).setEase(Ease::Linear);
  play(moveY(box, -40.0f, 0.25)).setEase(Ease::Linear).setTimeSource(TimeSource::Unscaled);
  play(scale(box, 2.0f, 0.25)).setEase(Ease::Linear);
  // Half of each 16-frame tween: local x is 10 of 20 and y is -20 of -40. The parent sits at y 0,
  // so world and local y agree, while world x is 100 more than local x.
  frames(8);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(box.transform().position().y, -20.0f);

  // With the scale at zero, these 8 frames count only for the unscaled tween, which reaches its
  // 16th frame and ends. The scaled ones keep their progress and need 8 more frames once the scale
  // is back at 1.
  engine::time::setTimeScale(0.0f);
  frames(8);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 10.0f);  // scaled: frozen
  EXPECT_EQ(box.transform().position().y, -40.0f);            // unscaled: done
  engine::time::setTimeScale(1.0f);
  frames(8);
  EXPECT_EQ(box.transform().localPosition().x, 20.0f);
  EXPECT_EQ(box.transform().position().x, 120.0f);
  EXPECT_EQ(box.transform().localScale().x, 2.0f);
  EXPECT_EQ(box.transform().localScale().y, 2.0f);
  EXPECT_EQ(box.transform().localScale().z, 1.0f);

  // Options on the tween itself have to be set before play takes ownership; by is empty after the
  // move. Being relative, the 5 is added to the current -40, which gives -35.
  auto by = moveLocalY(box, 5.0f, 0.125);
  by->setRelative();
  play(std::move(by));
  play(rotate(box, 90.0f, 0.125));
  frames(8);
  EXPECT_EQ(box.transform().localPosition().y, -35.0f);
  EXPECT_EQ(box.transform().localRotation(), 90.0f);
}

TEST_F(EngineMotionTest, TweenStartedInUpdateMovesInTheSameFrameAndPlayersFollowTweens) {
  engine::SceneObject& box = engine::createObject("box");
  box.addComponent<SlideOnFirstUpdate>();
  // The slide covers 64 units in 64 frames, so one frame is worth exactly one unit.
  frames(1);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 1.0f);  // the animation phase comes after update

  // In one frame the tweens go first, then the players: a clip sampled after a tween wins.
  ClipComponent& clip = box.addComponent<ClipComponent>();
  ClipData hold;
  hold.name = "hold";
  hold.length = 1.0f;
  // A single key gives -5 at any time. The slide is still running and would put x at 2 in this
  // frame, so reading -5 shows that the clip wrote last.
  hold.x = Curve({{0, -5, 0, 0}});
  clip.addClip(hold, "hold");
  clip.play("hold");
  frames(1);
  EXPECT_EQ(box.transform().localPosition().x, -5.0f);
}

TEST_F(EngineMotionTest, TweenOfADestroyedObjectStopsWithoutCallbacks) {
  engine::SceneObject& box = engine::createObject("box");
  const TweenHandle h = play(moveLocalX(box, 50.0f, 1.0)).onComplete(note("done")).handle();
  auto seq = std::make_unique<Sequence>();
  seq->append(scale(box, 3.0f, 0.5)).appendCallback(note("cb"));
  // Binding must come before play, which takes the sequence over. It ties the sequence as a whole
  // to the box, including the callback step, which has no target of its own.
  bindTo(*seq, box);
  const TweenHandle s = play(std::move(seq)).handle();
  frames(4);
  engine::destroy(box);
  // 100 frames outlast both motions, 64 frames for the move and 32 for the sequence, so a survivor
  // would have logged by now.
  frames(100);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(engineTweens().isActive(h));
  EXPECT_FALSE(engineTweens().isActive(s));
  EXPECT_EQ(engineTweens().activeCount(), 0u);
}

TEST_F(EngineMotionTest, KillTweensOfAnObjectLeavesOthersRunning) {
  engine::SceneObject& finger = engine::createObject("finger");
  engine::SceneObject& other = engine::createObject("other");
  play(scale(finger, 1.2f, 0.25)).setLoops(kInfiniteLoops, LoopType::Yoyo).onStepComplete(note("pulse"));
  auto seq = std::make_unique<Sequence>();
  seq->append(moveLocalX(finger, 30.0f, 0.25)).appendCallback(note("moved"));
  bindTo(*seq, finger);
  play(std::move(seq));
  play(moveLocalX(other, 8.0f, 0.5)).setId("other").onComplete(note("other done"));
  frames(8);
  // The two are the endless pulse and the bound sequence; the move inside the sequence is not
  // counted separately. At frame 8 of 16 neither has reached its callback, so the log must stay
  // free of both.
  EXPECT_EQ(killTweensOf(finger), 2);
  const float x = finger.transform().localPosition().x;
  frames(32);
  EXPECT_EQ(finger.transform().localPosition().x, x);
  EXPECT_EQ(log, std::vector<std::string>{"other done"});
  // The motion with this id ended by itself after 32 frames, so there is nothing left to kill.
  EXPECT_EQ(killTweens("other"), 0);
}

TEST_F(EngineMotionTest, KillTweensOfFindsTheTweensOfObjectsMadeBeforeOrAfterOthersWereTweened) {
  // Objects made before and after the last one tweened, tweened themselves or not, and tweened after others
  // were made later: each kill ends exactly the tweens bound to its object.
  engine::SceneObject& early = engine::createObject("early");
  engine::SceneObject& quiet = engine::createObject("quiet");
  engine::SceneObject& middle = engine::createObject("middle");
  play(moveLocalX(middle, 5.0f, 1.0));
  engine::SceneObject& late = engine::createObject("late");
  engine::SceneObject& later = engine::createObject("later");
  play(moveLocalX(early, 5.0f, 1.0));
  play(scale(early, 2.0f, 1.0));
  play(moveLocalX(later, 5.0f, 1.0));
  engine::SceneObject& newest = engine::createObject("newest");
  // Two of 64 frames pass, so all four tweens are still playing when the kills begin.
  frames(2);
  struct Case {
    engine::SceneObject* object;
    int killed;
  };
  // The order matters: early is asked twice, and the second time must find nothing because the
  // first kill already ended both of its tweens.
  for (const Case& c : {Case{&newest, 0}, Case{&quiet, 0}, Case{&late, 0}, Case{&early, 2}, Case{&later, 1},
                        Case{&middle, 1}, Case{&early, 0}}) {
    SCOPED_TRACE(c.object->name());
    EXPECT_EQ(killTweensOf(*c.object), c.killed);
  }
  // This object was already asked about and had no tweens; one started afterwards must still be
  // found.
  play(moveLocalX(newest, 5.0f, 1.0));
  EXPECT_EQ(killTweensOf(newest), 1);
  EXPECT_EQ(killTweensOf(engine::createObject("fresh")), 0);
}

TEST_F(EngineMotionTest, KillTweenByHandleEndsOnlyAPlayingMotion) {
  struct Case {
    const char* name;
    bool set;       // the handle was given by a play
    int framesRun;  // frames before the kill (the tween lasts 8)
    // Passed to killTween; true ends the motion as completed, so its onComplete callback runs.
    bool complete;
    // The result expected from the first killTween call.
    bool killed;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"never set", false, 2, false, false, {}},
      {"playing", true, 2, false, true, {}},
      {"playing, completed", true, 2, true, true, {"done"}},
      {"ended", true, 12, false, false, {"done"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    engine::SceneObject& target = engine::createObject("target");
    TweenHandle handle;
    // When the row does not set it, the handle stays default-constructed and must match no motion.
    if (c.set) handle = play(moveLocalX(target, 8.0f, 8 * kDt)).onComplete(note("done")).handle();
    frames(c.framesRun);
    EXPECT_EQ(killTween(handle, c.complete), c.killed);
    // The first call either ended the motion or found none, so a repeat must report false in each
    // row.
    EXPECT_FALSE(killTween(handle));
    // Ten more frames carry an 8-frame tween past its end, so a kill that did not take effect
    // would show up as an extra "done".
    frames(10);
    EXPECT_EQ(log, c.log);
    // The object is removed at once so that the next row starts without the old target.
    engine::destroyImmediate(target);
  }
}

TEST_F(EngineMotionTest, FadeAndColourReachUiStyleTargetsByHandle) {
  engine::SceneObject& text = engine::createObject("text");
  FakeLabel& label = text.addComponent<FakeLabel>();
  play(fade(label, 0.0f, 0.25)).setEase(Ease::Linear);
  play(colorTo(label, ByteColor{250, 100, 0, 255}, 0.25)).setEase(Ease::OutBack);
  frames(8);
  EXPECT_FLOAT_EQ(label.alpha(), 0.5f);
  frames(4);
  // At 12 of 16 frames OutBack is at about 1.064, so red would be about 266 of its target 250.
  // Stored in a byte without a limit, that would wrap round to 10.
  EXPECT_EQ(label.color().r, 255);  // the overshoot is held at the byte's top, not wrapped
  frames(4);
  EXPECT_EQ(label.alpha(), 0.0f);
  EXPECT_EQ(label.color().r, 250);
  EXPECT_EQ(label.color().g, 100);

  FakeGroup& group = text.addComponent<FakeGroup>();
  // The group has no setter, so the tween writes through a pointer to the member; halfway from 1
  // to 0.25 is 0.625.
  play(tweenField(group, &FakeGroup::alpha, 0.25f, 0.25)).setEase(Ease::Linear);
  frames(8);
  EXPECT_FLOAT_EQ(group.alpha, 0.625f);
  frames(8);
  EXPECT_EQ(group.alpha, 0.25f);

  play(fade(label, 1.0f, 1.0)).onComplete(note("faded"));
  // The tween has to follow the life of the component and not just that of the object, since text
  // still exists when the tween must end.
  engine::destroy(label);  // the component goes, its object stays
  frames(80);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engineTweens().activeCount(), 0u);
}

TEST_F(EngineMotionTest, SkeletonFromATemplateCompletesAndReportsEventsOnFrames) {
  // The component types must be known by name before instantiate can build "Skeleton" from the
  // template.
  registerMotionComponentTypes();
  engine::registerTemplate("Cat", nlohmann::json::parse(R"({
    "name": "Cat",
    "components": [{"type": "Skeleton",
                    "fields": {"skeleton": "cat", "skin": "black", "animation": "jump"}}]})"));
  engine::SceneObject* cat = engine::instantiate("Cat");
  ASSERT_NE(cat, nullptr);
  auto* skeleton = cat->getComponent<SkeletonComponent>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->skeletonName(), "cat");
  EXPECT_EQ(skeleton->player().skin(), "black");
  EXPECT_EQ(skeleton->player().currentAnimation(), "jump");

  int frame = 0;
  // Both listeners capture frame by reference, so an entry carries the number of the frame being
  // stepped when it is reported.
  skeleton->player().addEventListener(
      [&](const std::string&, const SkeletonEvent& e) { log.push_back(std::to_string(frame) + " " + e.name); });
  skeleton->player().addCompleteListener([&](const std::string& a) {
    log.push_back(std::to_string(frame) + " complete " + a);
    // Starts the next animation from inside the completion notice, which the player has to allow
    // in the middle of its step.
    skeleton->play("idle", true);
  });
  // The loop counts with the captured variable itself; declaring a new one here would leave the
  // log entries stuck at 0.
  for (frame = 1; frame <= 40; ++frame) engine::stepFrame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"24 land", "32 complete jump"}));
  EXPECT_EQ(skeleton->player().currentAnimation(), "idle");

  // Inactive objects do not animate; an unknown name warns and completes on the next frame.
  log.clear();
  cat->setActive(false);
  frames(200);
  EXPECT_TRUE(log.empty());
  cat->setActive(true);
  engine::LogCapture capture;
  // False reports the unknown name, yet the completion still comes on the next step, so code
  // waiting for it is not left hanging.
  EXPECT_FALSE(skeleton->play("sleep", false));
  EXPECT_TRUE(capture.contains("skeleton \"cat\" has no animation \"sleep\""));
  frame = 0;
  engine::stepFrame(kDt);
  EXPECT_EQ(log, std::vector<std::string>{"0 complete sleep"});
}

TEST_F(EngineMotionTest, ClipPopsTheObjectAndHandsAlphaToItsSink) {
  engine::SceneObject& star = engine::createObject("star");
  ClipComponent& clip = star.addComponent<ClipComponent>();
  ASSERT_TRUE(clip.addClip("pop"));
  EXPECT_FLOAT_EQ(clip.length("pop"), 0.25f);
  // -1 lies outside the range of an alpha, so reading 1 later proves that the sink was called.
  float alpha = -1.0f;
  clip.setAlphaSink([&](float a) { alpha = a; });
  ASSERT_TRUE(clip.play("pop"));
  // Play applies the pose at time 0 at once; otherwise the star would show at full size until the
  // next frame.
  EXPECT_EQ(star.transform().localScale().x, 0.0f);
  frames(8);
  EXPECT_EQ(star.transform().localScale().x, 1.2f);
  EXPECT_EQ(alpha, 1.0f);
  frames(8);
  EXPECT_EQ(star.transform().localScale().x, 1.0f);
  EXPECT_FALSE(clip.isPlaying());

  engine::LogCapture capture;
  EXPECT_FALSE(clip.addClip("broken"));
  EXPECT_FALSE(clip.addClip("missing"));
  // A name that climbs out of its folder or starts at the root is refused and reported like a clip
  // that cannot be loaded.
  EXPECT_FALSE(clip.addClip("../clips/pop"));
  EXPECT_FALSE(clip.addClip("/etc/passwd"));
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 4);
  EXPECT_FALSE(clip.addClip("missing"));  // reported once
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(capture.containsText("clip \"missing\""));
}

TEST_F(EngineMotionTest, ParticlesAndAnimatorComeFromTemplatesAndRunWithTheFrame) {
  registerMotionComponentTypes();
  // The object starts inactive, so playOnEnable has nothing to react to until setActive. The
  // integer parameter called state and the animator's own state "glow" are separate values.
  engine::registerTemplate("Sparks", nlohmann::json::parse(R"({
    "name": "Sparks",
    "active": false,
    "components": [
      {"type": "ParticleSystem", "fields": {"sprite": "spark", "burst": 6, "rate": 0, "lifetime": 0.25,
                                              "duration": 0.5, "playOnEnable": true}},
      {"type": "Animator", "fields": {"integers": {"state": 2}, "state": "glow", "loopSeconds": 0.25}}]})"));
  engine::SceneObject* sparks = engine::instantiate("Sparks");
  ASSERT_NE(sparks, nullptr);
  auto* particles = sparks->getComponent<ParticleComponent>();
  auto* animator = sparks->getComponent<AnimatorComponent>();
  ASSERT_TRUE(particles && animator);
  EXPECT_EQ(animator->animator().getInteger("state"), 2);
  EXPECT_FALSE(particles->system().isAlive());

  int loops = 0;
  // Added before activation so that the first loop is counted too.
  animator->animator().addLoopListener([&](const std::string&, int) { ++loops; });
  sparks->setActive(true);
  frames(1);
  EXPECT_EQ(particles->system().particles().size(), 6u);
  // 32 frames make 0.5 s: emission ends, the burst has outlived its 0.25 s, and the 0.25 s loop
  // has gone round twice.
  frames(31);
  EXPECT_FALSE(particles->system().isAlive());
  EXPECT_EQ(loops, 2);
}

TEST_F(EngineMotionTest, TimingTableRegistersClipsAndSkeletonsAheadOfFiles) {
  engine::LogCapture capture;
  const int registered = registerMotionTable(nlohmann::json::parse(R"({
    "clips": {"element_clear": 0.3, "pop": 0.5, "bad": "x"},
    "skeletons": {
      "gridElimate": {"xiaochu": {"duration": 0.35, "events": {"xiaochu": 0.15}}},
      "cat": {"skins": ["grey"], "animations": {"nap": {"duration": 2}}},
      "broken": {"x": {"duration": -1}}
    },
    "tweens": {"swap": 0.15}})"));
  // Four entries count: the clips element_clear and pop, and the skeletons gridElimate and cat.
  // The text length of "bad" and the negative duration in "broken" are the two errors, and neither
  // stops the rest; the tweens section adds to neither number.
  EXPECT_EQ(registered, 4);
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(capture.containsText("skeleton \"broken\""));

  // Registered entries win over files of the same name.
  ASSERT_NE(loadClip("pop"), nullptr);
  EXPECT_EQ(loadClip("pop")->length, 0.5f);
  ASSERT_NE(loadSkeleton("cat"), nullptr);
  EXPECT_EQ(loadSkeleton("cat")->skins, std::vector<std::string>{"grey"});

  engine::SceneObject& cell = engine::createObject("cell");
  SkeletonComponent& skeleton = cell.addComponent<SkeletonComponent>();
  ASSERT_TRUE(skeleton.setSkeleton("gridElimate"));
  std::vector<std::string> seen;
  skeleton.player().addEventListener([&](const std::string&, const SkeletonEvent& e) { seen.push_back(e.name); });
  skeleton.player().addCompleteListener([&](const std::string& a) { seen.push_back("done " + a); });
  skeleton.play("xiaochu", false);
  // The animation lasts 0.35 s. 22 frames are 0.34375 s, just short of it, and the 23rd reaches
  // 0.359375 s. The event at 0.15 s has been reported since frame 10.
  frames(22);  // 0.34 s
  EXPECT_EQ(seen, std::vector<std::string>{"xiaochu"});
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"xiaochu", "done xiaochu"}));
}

}  // namespace
}  // namespace motion
