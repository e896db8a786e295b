#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"
#include "tests/motion/EngineMotionFixture.h"

namespace motion {
namespace {

constexpr float kDt = 1.0f / 64.0f;

void frames(int n) {
  for (int i = 0; i < n; ++i) engine::stepFrame(kDt);
}

// An animated component whose work is a number of steps; each step it takes runs onStep.
// animate() does nothing once the steps are used up, so a walk over every component and a walk
// over the awake ones only must take the same steps in the same order.
class Probe final : public AnimatedComponent {
 public:
  int id = 0;
  int stepsLeft = 0;
  std::function<void(Probe&)> onStep;

  void give(int steps) {
    stepsLeft = steps;
    wakeUp();
  }
  void animate(float) override {
    if (stepsLeft <= 0) return;
    --stepsLeft;
    if (onStep) onStep(*this);
  }
  bool hasWork() const override { return stepsLeft > 0; }
};

// Says nothing of its work, so it is advanced every frame.
class Plain final : public AnimatedComponent {
 public:
  int calls = 0;
  void animate(float) override { ++calls; }
};

class AnimationPhaseTest : public EngineMotionFixture {
 protected:
  Probe& probe(int id, int steps) {
    Probe& p = engine::createObject("probe " + std::to_string(id)).addComponent<Probe>();
    p.id = id;
    p.stepsLeft = steps;
    p.onStep = [this](Probe& self) { log.push_back(self.id); };
    return p;
  }
  std::vector<int> frameLog(int n = 1) {
    log.clear();
    frames(n);
    return log;
  }

  std::vector<int> log;
};

TEST_F(AnimationPhaseTest, WokenComponentsTakeTheirCreationPlaceAndIdleOnesAreLeftAlone) {
  Probe& a = probe(0, 1);
  Probe& b = probe(1, 0);
  Probe& c = probe(2, 3);
  Plain& plain = engine::createObject("plain").addComponent<Plain>();
  EXPECT_EQ(frameLog(), (std::vector<int>{0, 2}));
  EXPECT_EQ(frameLog(2), (std::vector<int>{2, 2}));
  EXPECT_EQ(frameLog(4), std::vector<int>{});

  // Woken in reverse order, they still go in creation order.
  c.give(1);
  b.give(2);
  a.give(1);
  EXPECT_EQ(frameLog(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(frameLog(), std::vector<int>{1});
  EXPECT_EQ(plain.calls, 9);
}

TEST_F(AnimationPhaseTest, AWakeDuringThePhaseActsThisFrameOnlyForLaterComponents) {
  struct Case {
    const char* what;
    int waker;
    int woken;
    std::vector<int> thisFrame;
    std::vector<int> nextFrame;
  };
  // The waker has two steps and wakes on its first; the woken one gets one step.
  const std::vector<Case> cases = {
      {"a later idle one goes in the same frame", 0, 2, {0, 2}, {0}},
      {"an earlier idle one waits for the next frame", 2, 0, {2}, {0, 2}},
      {"an earlier one that dropped out this frame is not advanced twice", 2, 1, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::reset();
    std::vector<Probe*> probes = {&probe(0, 0), &probe(1, 0), &probe(2, 0)};
    frames(1);
    Probe& woken = *probes[static_cast<std::size_t>(c.woken)];
    probes[static_cast<std::size_t>(c.waker)]->onStep = [&](Probe& self) {
      log.push_back(self.id);
      if (self.stepsLeft == 1) woken.give(1);
    };
    if (c.woken == 1) woken.give(1);
    probes[static_cast<std::size_t>(c.waker)]->give(2);
    EXPECT_EQ(frameLog(), c.thisFrame);
    EXPECT_EQ(frameLog(), c.nextFrame);
  }
}

TEST_F(AnimationPhaseTest, ComponentsCreatedDuringThePhaseBeginNextFrame) {
  Probe& maker = probe(0, 1);
  maker.onStep = [this](Probe& self) {
    log.push_back(self.id);
    probe(1, 1);
  };
  EXPECT_EQ(frameLog(), std::vector<int>{0});
  EXPECT_EQ(frameLog(), std::vector<int>{1});
}

TEST_F(AnimationPhaseTest, SkippedComponentsKeepTheirWorkAndResumeWhenEnabledAgain) {
  Probe& disabled = probe(0, 2);
  Probe& inactive = probe(1, 2);
  Probe& idle = probe(2, 0);
  disabled.setEnabled(false);
  inactive.object().setActive(false);
  idle.setEnabled(false);
  EXPECT_EQ(frameLog(3), std::vector<int>{});

  idle.give(1);  // woken while disabled: it waits too
  disabled.setEnabled(true);
  inactive.object().setActive(true);
  idle.setEnabled(true);
  EXPECT_EQ(frameLog(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(frameLog(), (std::vector<int>{0, 1}));
  EXPECT_EQ(frameLog(), std::vector<int>{});
}

TEST_F(AnimationPhaseTest, DestroyedComponentsStopAndOthersGoOn) {
  Probe& first = probe(0, 3);
  Probe& doomed = probe(1, 3);
  probe(2, 3);
  engine::Handle<Probe> doomedHandle = &doomed;
  first.onStep = [&, doomedHandle](Probe& self) {
    log.push_back(self.id);
    if (Probe* p = doomedHandle.get()) engine::destroyImmediate(p->object());
  };
  EXPECT_EQ(frameLog(), (std::vector<int>{0, 2}));
  engine::destroy(first);
  EXPECT_EQ(frameLog(), (std::vector<int>{0, 2}));  // a deferred destroy takes effect after the phase
  EXPECT_EQ(frameLog(), std::vector<int>{2});
}

TEST_F(AnimationPhaseTest, ComponentsFreedWhileAwakeLeaveNoTrace) {
  Probe& gone = probe(0, 5);
  probe(1, 5);
  Probe& idle = probe(2, 0);
  frames(1);
  engine::destroyImmediate(gone.object());  // outside a frame: freed at once
  idle.give(2);
  engine::destroyImmediate(idle);
  EXPECT_EQ(frameLog(), std::vector<int>{1});

  // Made and woken, then gone with everything else before any frame ran.
  probe(3, 1).give(1);
  engine::reset();
  Probe& fresh = probe(4, 1);
  EXPECT_EQ(frameLog(), std::vector<int>{4});
  fresh.give(1);
  EXPECT_EQ(frameLog(), std::vector<int>{4});
}

// The same random script run by the engine's phase and by a plain walk over every component,
// with wakes, stops, enables, destroys and creations from inside the phase and between frames:
// both must take the same steps in the same order.
class Script {
 public:
  explicit Script(std::uint32_t seed) : rng_(seed) {}

  std::uint32_t next() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
  }

  struct World {
    virtual ~World() = default;
    virtual int count() = 0;
    virtual void give(int id, int steps) = 0;
    virtual void stop(int id) = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    virtual void setActive(int id, bool active) = 0;
    virtual void destroy(int id) = 0;
    virtual void create(int steps) = 0;
  };

  void act(World& world) {
    const std::uint32_t roll = next() % 16;
    const int id = static_cast<int>(next() % static_cast<std::uint32_t>(world.count()));
    const int steps = static_cast<int>(next() % 5);
    if (roll < 4) {
      world.give(id, steps + 1);
    } else if (roll < 6) {
      world.stop(id);
    } else if (roll < 9) {
      world.setEnabled(id, roll != 6);
    } else if (roll < 12) {
      world.setActive(id, roll != 9);
    } else if (roll == 12) {
      world.destroy(id);
    } else if (roll == 13) {
      world.create(steps);
    }
  }

 private:
  std::uint32_t rng_;
};

// The walk the phase must match: every component created before the frame, in creation order.
class PlainWalk final : public Script::World {
 public:
  explicit PlainWalk(std::uint32_t seed) : script_(seed) {}

  std::vector<std::string> run(int probes, int frameCount) {
    for (int i = 0; i < probes; ++i) create(static_cast<int>(script_.next() % 4));
    for (frame_ = 0; frame_ < frameCount; ++frame_) {
      const std::size_t n = probes_.size();
      for (std::size_t i = 0; i < n; ++i) {
        P& p = probes_[i];
        if (p.dead || !p.enabled || !p.active || p.steps <= 0) continue;
        --p.steps;
        log_.push_back(std::to_string(frame_) + ":" + std::to_string(i));
        script_.act(*this);
      }
      for (P& p : probes_) p.dead = p.dead || p.dying;
      for (int k = 0; k < 2; ++k) script_.act(*this);
    }
    return log_;
  }

  int count() override { return static_cast<int>(probes_.size()); }
  void give(int id, int steps) override {
    if (!probes_[id].dead) probes_[id].steps = steps;
  }
  void stop(int id) override {
    if (!probes_[id].dead) probes_[id].steps = 0;
  }
  void setEnabled(int id, bool enabled) override {
    if (!probes_[id].dead) probes_[id].enabled = enabled;
  }
  void setActive(int id, bool active) override {
    if (!probes_[id].dead) probes_[id].active = active;
  }
  void destroy(int id) override { probes_[id].dying = true; }
  void create(int steps) override { probes_.push_back({steps}); }

 private:
  struct P {
    int steps = 0;
    bool enabled = true;
    bool active = true;
    bool dying = false;
    bool dead = false;
  };
  Script script_;
  std::vector<P> probes_;
  std::vector<std::string> log_;
  int frame_ = 0;
};

class EngineWalk final : public Script::World {
 public:
  explicit EngineWalk(std::uint32_t seed) : script_(seed) {}

  std::vector<std::string> run(int probes, int frameCount) {
    for (int i = 0; i < probes; ++i) create(static_cast<int>(script_.next() % 4));
    for (frame_ = 0; frame_ < frameCount; ++frame_) {
      engine::stepFrame(kDt);
      for (int k = 0; k < 2; ++k) script_.act(*this);
    }
    return log_;
  }

  int count() override { return static_cast<int>(probes_.size()); }
  void give(int id, int steps) override {
    if (Probe* p = probes_[id].get()) p->give(steps);
  }
  void stop(int id) override {
    if (Probe* p = probes_[id].get()) p->stepsLeft = 0;
  }
  void setEnabled(int id, bool enabled) override {
    if (Probe* p = probes_[id].get()) p->setEnabled(enabled);
  }
  void setActive(int id, bool active) override {
    if (Probe* p = probes_[id].get()) p->object().setActive(active);
  }
  void destroy(int id) override {
    if (Probe* p = probes_[id].get()) engine::destroy(p->object());
  }
  void create(int steps) override {
    Probe& p = engine::createObject("probe").addComponent<Probe>();
    p.id = count();
    p.stepsLeft = steps;
    p.onStep = [this](Probe& self) {
      log_.push_back(std::to_string(frame_) + ":" + std::to_string(self.id));
      script_.act(*this);
    };
    probes_.emplace_back(&p);
  }

 private:
  Script script_;
  std::vector<engine::Handle<Probe>> probes_;
  std::vector<std::string> log_;
  int frame_ = 0;
};

TEST_F(AnimationPhaseTest, RandomScriptsStepAsAWalkOverEveryComponentWould) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::reset();
    const std::vector<std::string> expected = PlainWalk(seed).run(12, 200);
    const std::vector<std::string> actual = EngineWalk(seed).run(12, 200);
    ASSERT_GT(expected.size(), 100u);
    ASSERT_EQ(actual, expected);
  }
}

// What "nothing to do" means for each player: the ones below must pick up again when told to.
TEST_F(AnimationPhaseTest, PlayersThatWentIdlePickUpWhenPlayedAgain) {
  engine::SceneObject& star = engine::createObject("star");
  ClipComponent& clip = star.addComponent<ClipComponent>();
  ASSERT_TRUE(clip.addClip("pop"));
  clip.play("pop");
  frames(20);
  EXPECT_FALSE(clip.isPlaying());
  star.transform().setLocalScale({3, 3, 1});
  frames(5);
  EXPECT_EQ(star.transform().localScale().x, 3.0f);  // an ended clip leaves the object alone
  clip.player().play("pop");                         // through the player too
  frames(8);
  EXPECT_EQ(star.transform().localScale().x, 1.2f);

  SkeletonComponent& cat = engine::createObject("cat").addComponent<SkeletonComponent>();
  ASSERT_TRUE(cat.setSkeleton("cat"));
  int completions = 0;
  cat.player().addCompleteListener([&](const std::string&) { ++completions; });
  cat.play("jump", false);
  frames(40);
  EXPECT_EQ(completions, 1);
  cat.player().play(SkeletonPlayer::kTrack, "idle", true);
  frames(64 * 3);
  EXPECT_EQ(completions, 4);  // a loop keeps going
  cat.player().setTimeScale(0);
  frames(64 * 2);
  EXPECT_EQ(completions, 4);
  cat.player().setTimeScale(1);
  frames(64);
  EXPECT_EQ(completions, 5);  // a paused loop resumes by its time scale alone

  AnimatorComponent& glow = engine::createObject("glow").addComponent<AnimatorComponent>();
  frames(4);
  glow.animator().play("on", 0.0f);
  frames(16);
  EXPECT_DOUBLE_EQ(glow.animator().stateTime(), 0.25);  // its clock runs without loop notices
}

TEST_F(AnimationPhaseTest, ParticlesMoveUntilTheLastOneFadesAndStartAgainOnPlayOrEnable) {
  ParticleSettings s;
  s.burst = 4;
  s.rate = 0;
  s.duration = 0.25f;
  s.lifetime = 0.5f;
  engine::SceneObject& object = engine::createObject("sparks");
  ParticleComponent& sparks = object.addComponent<ParticleComponent>();
  sparks.system().setSettings(s);
  sparks.play();
  frames(20);  // emission is over, the burst still flies
  EXPECT_FALSE(sparks.system().isEmitting());
  ASSERT_EQ(sparks.system().particles().size(), 4u);
  const float age = sparks.system().particles().front().age;
  frames(1);
  EXPECT_GT(sparks.system().particles().front().age, age);
  frames(20);
  EXPECT_FALSE(sparks.system().isAlive());

  sparks.system().play();
  frames(1);
  EXPECT_EQ(sparks.system().particles().size(), 4u);
  frames(40);
  EXPECT_FALSE(sparks.system().isAlive());

  sparks.playOnEnable = true;
  sparks.setEnabled(false);
  sparks.setEnabled(true);
  frames(1);
  EXPECT_EQ(sparks.system().particles().size(), 4u);
}

// A skeleton's completion starts clips on a component made before it and one made after it:
// the later one moves in the same frame, the earlier one from the next, as in creation order.
TEST_F(AnimationPhaseTest, ACompletionStartsLaterClipsInItsOwnFrame) {
  ClipComponent& before = engine::createObject("before").addComponent<ClipComponent>();
  SkeletonComponent& cat = engine::createObject("cat").addComponent<SkeletonComponent>();
  ClipComponent& after = engine::createObject("after").addComponent<ClipComponent>();
  ASSERT_TRUE(before.addClip("pop") && after.addClip("pop") && cat.setSkeleton("cat"));
  frames(2);
  cat.player().addCompleteListener([&](const std::string&) {
    before.play("pop");
    after.play("pop");
  });
  cat.play("jump", false);
  frames(32);
  ASSERT_TRUE(cat.player().isComplete());
  EXPECT_EQ(before.player().time(), 0.0);
  EXPECT_EQ(after.player().time(), kDt);
  frames(1);
  EXPECT_EQ(before.player().time(), kDt);
  EXPECT_EQ(after.player().time(), 2 * kDt);
}

// A clip of a length only is timed by the phase's walk itself. Its time must be, to the bit, what the player's own
// step gives under the deltas of the frames in which its component was enabled and active, and it must end (and
// start again when played again) in the same frame, on either clock, while switched off for a while, and after a
// clip with channels played on the same component.
TEST_F(AnimationPhaseTest, ALengthOnlyClipTimesAsThePlayersOwnStepWould) {
  struct Case {
    const char* what;
    bool unscaled;
    float timeScale;
    int offFrom, offTo;  // frames switched off
    bool offByDisable;   // else by deactivating the object
    bool sampledFirst;   // the component played a clip with channels before
  };
  const std::vector<Case> cases = {
      {"always on", false, 1.0f, -1, -1, true, false},
      {"disabled a while", false, 1.0f, 5, 9, true, false},
      {"inactive a while", false, 1.0f, 3, 12, false, false},
      {"unscaled under a time scale of 0", true, 0.0f, -1, -1, true, false},
      {"scaled at half speed, disabled a while", false, 0.5f, 2, 4, true, false},
      {"after a clip with channels", false, 1.0f, 20, 22, false, true},
  };
  const float deltas[] = {kDt, 0.01f, 0.03f, 1.0f / 60.0f, 0.0f};
  ClipData wait;
  wait.length = 0.3f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::reset();
    engine::time::setTimeScale(c.timeScale);
    engine::SceneObject& object = engine::createObject("timer");
    ClipComponent& clip = object.addComponent<ClipComponent>();
    clip.useUnscaledTime = c.unscaled;
    clip.addClip(wait, "wait");
    ClipPlayer reference;
    reference.addClip(wait, "wait");
    if (c.sampledFirst) {
      ASSERT_TRUE(clip.addClip("pop"));
      clip.play("pop");
      frames(4);
    }
    clip.play("wait");
    reference.play("wait");
    int ends = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const bool on = frame < c.offFrom || frame >= c.offTo;
      if (c.offByDisable) {
        clip.setEnabled(on);
      } else {
        object.setActive(on);
      }
      if (frame == 70) {  // long ended: both start again
        clip.play("wait");
        reference.play("wait");
      }
      const bool stepped = clip.isActiveAndEnabled();
      engine::stepFrame(deltas[frame % 5]);
      if (stepped) reference.advance(c.unscaled ? engine::time::unscaledDeltaTime() : engine::time::deltaTime());
      ASSERT_EQ(clip.player().time(), reference.time()) << "frame " << frame;
      ASSERT_EQ(clip.isPlaying(), reference.isPlaying()) << "frame " << frame;
      if (frame > 0 && !reference.isPlaying() && ends == 0) ends = frame;
    }
    EXPECT_GT(ends, 0);  // it ended within the run
  }
  engine::time::setTimeScale(1.0f);
}

// Many length-only clips started in different frames, under every change that can reach them between frames: each
// player's time and end must be, to the bit, what its own step gives under the deltas of the frames in which its
// component was enabled and active. Frames with a component of other work, or with a time scale, come and go.
TEST_F(AnimationPhaseTest, ManyLengthOnlyClipsTimeAsTheirOwnStepsWouldUnderRandomChanges) {
  const float lengths[] = {0.1f, 0.2f, 0.2f, 0.35f};
  const float deltas[] = {kDt, kDt, kDt, 0.01f, 0.0f, 1.0f / 60.0f};
  std::vector<ClipData> clips(std::size(lengths));
  for (std::size_t i = 0; i < clips.size(); ++i) clips[i].length = lengths[i];
  struct Timer {
    engine::Handle<ClipComponent> clip;
    std::unique_ptr<ClipPlayer> reference;
  };
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::reset();
    Script random(seed);
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random.next() % n); };
    std::vector<Timer> timers;
    auto create = [&] {
      ClipComponent& clip = engine::createObject("timer").addComponent<ClipComponent>();
      auto reference = std::make_unique<ClipPlayer>();
      for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::string name = "c" + std::to_string(i);
        clip.addClip(clips[i], name);
        reference->addClip(clips[i], name);
      }
      timers.push_back({&clip, std::move(reference)});
    };
    for (int i = 0; i < 16; ++i) create();
    engine::Handle<Plain> plain;
    int ends = 0;
    for (int frame = 0; frame < 300; ++frame) {
      for (int k = 0; k < 3; ++k) {
        Timer& t = timers[pick(timers.size())];
        ClipComponent* clip = t.clip.get();
        if (!clip) continue;
        const std::string name = "c" + std::to_string(pick(clips.size()));
        switch (random.next() % 12) {
          case 0:
          case 1:
          case 2:
          case 3:
            clip->play(name);
            t.reference->play(name);
            break;
          case 4:
            clip->player().stop();
            t.reference->stop();
            break;
          case 5:
            clip->setEnabled(!clip->enabled());
            break;
          case 6:
            clip->object().setActive(!clip->object().activeSelf());
            break;
          case 7: {  // the playing clip replaced by one of another length
            ClipData longer;
            longer.length = 0.5f;
            const std::string& playing = clip->player().playingName();
            if (playing.empty()) break;
            const std::string kept = playing;
            clip->addClip(longer, kept);
            t.reference->addClip(longer, kept);
            break;
          }
          case 8:
            clip->player().advance(0.02);
            t.reference->advance(0.02);
            break;
          case 9:
            clip->useUnscaledTime = !clip->useUnscaledTime;
            break;
          case 10:
            if (random.next() % 4 == 0) {
              engine::destroyImmediate(clip->object());
            } else {
              create();
            }
            break;
          default:
            if (plain) {
              engine::destroyImmediate(plain->object());
            } else {
              plain = &engine::createObject("plain").addComponent<Plain>();
            }
            break;
        }
      }
      engine::time::setTimeScale(frame % 40 < 30 ? 1.0f : 0.5f);
      std::vector<bool> stepped;
      for (const Timer& t : timers) stepped.push_back(t.clip && t.clip->isActiveAndEnabled());
      engine::stepFrame(deltas[frame % std::size(deltas)]);
      for (std::size_t i = 0; i < timers.size(); ++i) {
        Timer& t = timers[i];
        if (!t.clip) continue;
        if (stepped[i]) {
          const bool wasPlaying = t.reference->isPlaying();
          t.reference->advance(t.clip->useUnscaledTime ? engine::time::unscaledDeltaTime() : engine::time::deltaTime());
          if (wasPlaying && !t.reference->isPlaying()) ++ends;
        }
        ASSERT_EQ(t.clip->player().time(), t.reference->time()) << "frame " << frame << ", timer " << i;
        ASSERT_EQ(t.clip->isPlaying(), t.reference->isPlaying()) << "frame " << frame << ", timer " << i;
      }
    }
    EXPECT_GT(ends, 10);
  }
  engine::time::setTimeScale(1.0f);
}

}  // namespace
}  // namespace motion
