/*
 * Pins down when the engine runs component hooks and when destroyed objects really go. Most tests
 * attach a Recorder, which writes its hooks into the fixture's journal, then step frames by hand
 * and compare the journal with an exact list. The parameterized cases cover hook order; the later
 * tests cover handles, timed destruction, changes made from inside hooks, throwing hooks and the
 * engine's component storage. A recurring distinction is that destroyImmediate acts at once, while
 * destroy waits for the end of a frame.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using engine::SceneObject;
using Journal = std::vector<std::string>;

namespace {

// `run` gets the fixture's journal and may add its own "-- ..." markers, which show between which
// steps a hook ran. PrintTo makes GoogleTest print the case's name instead of the raw bytes of the
// struct.
struct HookCase {
  const char* name;
  std::function<void(Journal&)> run;
  Journal expected;
  friend void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }
};

// Fixed steps are switched off (a long period) unless a case asks for them, so frames show update alone.
class HookOrderTest : public EngineTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookOrderTest, HooksRunInTheDocumentedOrder) {
  // Set before the case runs so that a case can override it, as FixedStepsComeBeforeUpdate does
  // with 0.05.
  engine::time::setFixedDeltaTime(1000);
  GetParam().run(journal);
  EXPECT_EQ(journal, GetParam().expected);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, HookOrderTest,
    ::testing::Values(HookCase{"AddToActiveObject",
                               [](Journal& j) {
                                 // Adding to an active object runs awake and onEnable inside
                                 // addComponent, before the marker is written; start waits for the
                                 // next frame.
                                 engine::createObject("a").addComponent<Recorder>(&j);
                                 j.push_back("-- frame");
                                 engine::stepFrame(0.1f);
                               },
                               {"a.awake", "a.onEnable", "-- frame", "a.start", "a.update", "a.lateUpdate"}},
                      HookCase{"AddToInactiveObjectWaitsForActivation",
                               [](Journal& j) {
                                 SceneObject& o = engine::createObject("a");
                                 o.setActive(false);
                                 o.addComponent<Recorder>(&j);
                                 // This frame must leave no trace: a component on an inactive
                                 // object has not been awoken, so neither start nor update may
                                 // run.
                                 engine::stepFrame(0.1f);
                                 j.push_back("-- activate");
                                 o.setActive(true);
                               },
                               {"-- activate", "a.awake", "a.onEnable"}},
                      HookCase{"InactiveParentHoldsBackChild",
                               [](Journal& j) {
                                 SceneObject& parent = engine::createObject("p");
                                 parent.setActive(false);
                                 SceneObject& child = engine::createObject("c", &parent);
                                 // The child gets its recorder before the parent does, so the
                                 // expected parent-first order can come only from the hierarchy,
                                 // not from the order of adding.
                                 child.addComponent<Recorder>(&j);
                                 parent.addComponent<Recorder>(&j);
                                 j.push_back("-- activate");
                                 parent.setActive(true);
                                 j.push_back("-- deactivate");
                                 parent.setActive(false);
                               },
                               {"-- activate", "p.awake", "p.onEnable", "c.awake", "c.onEnable", "-- deactivate",
                                "p.onDisable", "c.onDisable"}},
                      HookCase{"DisabledComponentAwakesButDoesNotStart",
                               [](Journal& j) {
                                 SceneObject& o = engine::createObject("a");
                                 o.setActive(false);
                                 // Disabled while the object is still inactive, so activation
                                 // finds it off: it awakes, but onEnable and start are held back,
                                 // and the frame that follows adds nothing.
                                 o.addComponent<Recorder>(&j).setEnabled(false);
                                 o.setActive(true);
                                 engine::stepFrame(0.1f);
                                 j.push_back("-- enable");
                                 o.getComponent<Recorder>()->setEnabled(true);
                                 engine::stepFrame(0.1f);
                               },
                               {"a.awake", "-- enable", "a.onEnable", "a.start", "a.update", "a.lateUpdate"}},
                      HookCase{"DeferredDestroyRunsAtEndOfFrame",
                               [](Journal& j) {
                                 SceneObject& o = engine::createObject("a");
                                 o.addComponent<Recorder>(&j);
                                 engine::stepFrame(0.1f);
                                 // Asked for between frames, the destroy is carried out at the end
                                 // of the next one, so the object still gets a full update and
                                 // lateUpdate first.
                                 engine::destroy(o);
                                 j.push_back("-- frame");
                                 engine::stepFrame(0.1f);
                                 j.push_back("-- after");
                                 engine::stepFrame(0.1f);
                               },
                               {"a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate", "-- frame", "a.update",
                                "a.lateUpdate", "a.onDisable", "a.onDestroy", "-- after"}},
                      HookCase{"DestroyOfNeverActiveObjectRunsNoHook",
                               [](Journal& j) {
                                 SceneObject& o = engine::createObject("a");
                                 o.setActive(false);
                                 o.addComponent<Recorder>(&j);
                                 // A component that never awoke gets no onDestroy either, so
                                 // cleanup in that hook can rely on awake having run.
                                 engine::destroyImmediate(o);
                                 j.push_back("-- done");
                               },
                               {"-- done"}},
                      HookCase{"DestroyGoesParentFirst",
                               [](Journal& j) {
                                 SceneObject& p = engine::createObject("p");
                                 // Again the child's recorder is added first, to show that
                                 // destruction follows the hierarchy. Each object finishes both
                                 // its hooks before the next one begins.
                                 engine::createObject("c", &p).addComponent<Recorder>(&j);
                                 p.addComponent<Recorder>(&j);
                                 // Drops the awake and onEnable lines, which are not the subject
                                 // of this case.
                                 j.clear();
                                 engine::destroyImmediate(p);
                               },
                               {"p.onDisable", "p.onDestroy", "c.onDisable", "c.onDestroy"}},
                      HookCase{"FixedStepsComeBeforeUpdate",
                               [](Journal& j) {
                                 engine::time::setFixedDeltaTime(0.05f);
                                 engine::createObject("a").addComponent<Recorder>(&j);
                                 j.clear();
                                 // A frame of 0.1 s holds two fixed steps of 0.05 s, hence two
                                 // fixedUpdate entries, and start comes ahead of even the first of
                                 // them.
                                 engine::stepFrame(0.1f);
                               },
                               {"a.start", "a.fixedUpdate", "a.fixedUpdate", "a.update", "a.lateUpdate"}},
                      HookCase{"StartRunsBeforeAnyUpdateOfTheFrame",
                               [](Journal& j) {
                                 engine::createObject("a").addComponent<Recorder>(&j);
                                 engine::createObject("b").addComponent<Recorder>(&j);
                                 j.clear();
                                 // The frame goes phase by phase over all objects and not object
                                 // by object: both starts, then both updates, then both
                                 // lateUpdates.
                                 engine::stepFrame(0.1f);
                               },
                               {"a.start", "b.start", "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}},
                      HookCase{"ApplicationPauseReachesAwokenComponents",
                               [](Journal& j) {
                                 engine::createObject("a").addComponent<Recorder>(&j);
                                 SceneObject& asleep = engine::createObject("b");
                                 asleep.setActive(false);
                                 asleep.addComponent<Recorder>(&j);
                                 j.clear();
                                 engine::setApplicationPaused(true);
                                 // Setting the same state again is no change and must not send a
                                 // second pause. The component on "b" never awoke and hears
                                 // nothing.
                                 engine::setApplicationPaused(true);
                                 engine::setApplicationPaused(false);
                               },
                               {"a.pause", "a.resume"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A component that does something in its hooks that changes the world around it.
class SpawnsInUpdate : public engine::Component {
 public:
  explicit SpawnsInUpdate(Journal* j) : journal(j) {}
  void update() override {
    // Awake and onEnable of the new recorder run right here, in the middle of the update phase.
    // The flag keeps later frames from creating more objects.
    if (!spawned) engine::createObject("late").addComponent<Recorder>(journal);
    spawned = true;
  }
  Journal* journal;
  bool spawned = false;
};

TEST_F(EngineTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  engine::time::setFixedDeltaTime(1000);
  Journal& j = journal;
  engine::createObject("spawner").addComponent<SpawnsInUpdate>(&j);
  frames(1);
  // After the first frame there is no start, update or lateUpdate for "late", although lateUpdate
  // comes after the moment it was created: a new component joins with the following frame.
  EXPECT_EQ(j, (Journal{"late.awake", "late.onEnable"}));
  frames(1);
  EXPECT_EQ(j, (Journal{"late.awake", "late.onEnable", "late.start", "late.update", "late.lateUpdate"}));
}

TEST_F(EngineTest, HandlesReadGoneOnlyAfterTheDestroyIsCarriedOut) {
  SceneObject& o = engine::createObject("a");
  Journal& j = journal;
  // Handles are taken before the destroy; they are followed from alive, through the wait, to gone.
  // `never`, which was given no target, must read as gone as well.
  engine::Handle<SceneObject> object = &o;
  engine::Handle<Recorder> component = &o.addComponent<Recorder>(&j);
  engine::Handle<SceneObject> never;

  engine::destroy(o);
  EXPECT_TRUE(object.alive()) << "destroy waits for the end of the frame";
  EXPECT_TRUE(component.alive());
  frames(1);
  EXPECT_FALSE(object.alive());
  EXPECT_FALSE(component.alive());
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_FALSE(never.alive());

  SceneObject& other = engine::createObject("b");
  engine::Handle<SceneObject> otherHandle = &other;
  engine::destroyImmediate(other);
  EXPECT_FALSE(otherHandle.alive());
  // Slots are reused; an old handle must not see the new tenant.
  for (int i = 0; i < 4; ++i) engine::createObject("reuse");
  EXPECT_FALSE(object.alive());
  EXPECT_FALSE(otherHandle.alive());
}

TEST_F(EngineTest, HandlesStayGoneAcrossReset) {
  engine::Handle<SceneObject> before = &engine::createObject("a");
  engine::reset();
  // An object made after the reset may land where the old one was, so validity must not start over
  // when the engine does.
  engine::createObject("b");
  EXPECT_FALSE(before.alive());
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
  Journal& j = journal;
  SceneObject& o = engine::createObject("a");
  Recorder& r = o.addComponent<Recorder>(&j);
  // Naming the component removes just that component. The deferred destroy needs the frame below
  // before getComponent stops finding it.
  engine::destroy(r);
  frames(1);
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_TRUE(engine::Handle<SceneObject>(&o).alive());
}

TEST_F(EngineTest, TimedDestroyWaitsForScaledTime) {
  engine::Handle<SceneObject> o = &engine::createObject("a");
  // At 60 frames a second, 0.5 s is 30 frames: after 29 the object is still there, the 10 frames
  // at time scale 0 add nothing, and the single frame at normal scale is the thirtieth.
  engine::destroy(*o, 0.5f);
  frames(29);
  EXPECT_TRUE(o.alive());
  engine::time::setTimeScale(0);
  frames(10);
  EXPECT_TRUE(o.alive()) << "no scaled time passes at time scale 0";
  engine::time::setTimeScale(1);
  frames(1);
  EXPECT_FALSE(o.alive());
}

// Timed destroys go in the frame their time comes, in the order they were asked for; one whose target went
// before does nothing, and one asked for by a destroy hook is kept.
TEST_F(EngineTest, TimedDestroysGoWhenDueInTheOrderAsked) {
  Journal& j = journal;
  // Returns the object and not the recorder, since the destroys below are asked for on whole
  // objects.
  auto make = [&j](const char* name) { return &engine::createObject(name).addComponent<Recorder>(&j).object(); };
  SceneObject* late = make("late");
  SceneObject* early = make("early");
  SceneObject* gone = make("gone");
  SceneObject* twin = make("twin");
  SceneObject* chained = make("chained");
  engine::destroy(*late, 0.1f);    // frame 6, asked first
  engine::destroy(*early, 0.05f);  // frame 3
  engine::destroy(*gone, 0.05f);
  engine::destroy(*twin, 0.1f);  // frame 6, asked second
  // Its timed destroy is still waiting at this point; when it falls due in frame 3 it must find no
  // target and do nothing, so "gone" is missing from the expected list.
  engine::destroyImmediate(*gone);
  engine::Handle<SceneObject> earlyHandle = early;
  // Waits until "early" has gone and then asks once for another destroy. The request comes at the
  // end of frame 3, and 0.05 s is three more frames, so it falls due in frame 6 behind the two
  // that were asked for earlier. The lambda is mutable because `asked` is its own copy and
  // changes.
  engine::addFrameHook(engine::FramePhase::EndOfFrame, "test", [&j, earlyHandle, chained, asked = false]() mutable {
    if (asked || earlyHandle.alive()) return;
    asked = true;
    j.push_back("chained.asked");
    engine::destroy(*chained, 0.05f);  // frame 6 as well, asked last
  });
  Journal seen;
  // Runs two frames beyond the last expected destroy, so one that came late or twice would also
  // show up. Clearing the journal before each frame ties its lines to that frame's number.
  for (int frame = 1; frame <= 8; ++frame) {
    j.clear();
    frames(1);
    for (const std::string& line : j)
      if (line.ends_with(".onDestroy") || line.ends_with(".asked")) seen.push_back(std::to_string(frame) + " " + line);
  }
  // The hook refers to this test's journal and must not stay registered beyond the test.
  engine::removeFrameHook(engine::FramePhase::EndOfFrame, "test");
  EXPECT_EQ(seen, (Journal{"3 early.onDestroy", "3 chained.asked", "6 late.onDestroy", "6 twin.onDestroy",
                           "6 chained.onDestroy"}));
}

// Destroying another object from a hook, and destroying oneself in update, are both safe.
class DestroysTarget : public engine::Component {
 public:
  engine::Handle<SceneObject> target;
  // The first call removes another object while the engine is going through its update list; the
  // second is deferred, so this component finishes the update it is in.
  void update() override {
    engine::destroyImmediate(target);
    engine::destroy(object());
  }
};

TEST_F(EngineTest, DestroyFromUpdateIsSafe) {
  SceneObject& victim = engine::createObject("victim");
  Journal& j = journal;
  victim.addComponent<Recorder>(&j);
  SceneObject& killer = engine::createObject("killer");
  killer.addComponent<DestroysTarget>().target = &victim;
  engine::Handle<SceneObject> killerHandle = &killer;
  // Clears the awake and onEnable lines. The victim was created first and so updates before the
  // killer removes it, which explains the "victim.update" in the expected list.
  j.clear();
  frames(2);
  EXPECT_FALSE(killerHandle.alive());
  // Destroyed during the update phase, the victim misses its lateUpdate.
  EXPECT_EQ(j, (Journal{"victim.start", "victim.update", "victim.onDisable", "victim.onDestroy"}));
}

TEST_F(EngineTest, ActiveInHierarchyFollowsParents) {
  SceneObject& root = engine::createObject("root");
  SceneObject& child = engine::createObject("child", &root);
  // activeSelf is the object's own flag and stays true, while activeInHierarchy also needs every
  // parent to be active.
  root.setActive(false);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  SceneObject& other = engine::createObject("other");
  // Moving the child below an active parent is enough to make it active again; nobody calls
  // setActive on it.
  child.transform().setParent(&other.transform());
  EXPECT_TRUE(child.activeInHierarchy());
}

}  // namespace

namespace {

class Throws : public engine::Component {
 public:
  void update() override { throw std::runtime_error("bad row"); }
};

TEST_F(EngineTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  engine::createObject("thrower").addComponent<Throws>();
  engine::createObject("after").addComponent<Recorder>(&journal);
  engine::LogCapture log;
  // Two frames with one throw in each give two errors, which also shows that a component isn't
  // switched off after throwing.
  frames(2);
  EXPECT_TRUE(log.contains("Exception in Throws.update on \"thrower\": bad row"));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.update"), 2) << "later components still update";
  // The mark for being inside a frame must be cleared even though a hook threw during it.
  EXPECT_FALSE(engine::inFrame());
}

// After destroys of every pattern, the lists the engine keeps give the survivors in creation order: the list of
// all components (which keeps the places of freed ones empty until they are many), the look-up by type and the
// per-frame hooks, over frames that free a few and frames that free most.
class Counted : public engine::Component {
 public:
  explicit Counted(int id, std::vector<int>* updated) : id_(id), updated_(updated) {}
  void update() override { updated_->push_back(id_); }
  int id() const { return id_; }

 private:
  int id_;
  std::vector<int>* updated_;
};
// A second component type on the objects with even ids, so the look-up by type has something to
// leave out.
class Quiet : public engine::Component {};

TEST_F(EngineTest, TheEnginesListsHoldTheSurvivorsInCreationOrderAfterAnyDestroys) {
  // `goes` says whether an id is to be destroyed in a round. `wholeObject` chooses between
  // destroying the object with all it holds and destroying the Counted component alone.
  struct Pattern {
    const char* name;
    bool (*goes)(int id, int round);
    bool wholeObject;
  };
  // The first pattern frees 14 of 40 at once (0, 3, ... 39). The second frees 20, then 19 more,
  // leaving 33. The third frees five or six a round and has none left after round 6, so the
  // remaining rounds check empty lists. The fourth shrinks the list one by one down to 39.
  const Pattern patterns[] = {
      {"every third, one round", [](int id, int round) { return round == 0 && id % 3 == 0; }, true},
      {"the first half, then the rest but one", [](int id, int round) { return round == 0 ? id < 20 : id != 33; },
       true},
      {"components only, a few each round", [](int id, int round) { return id % 7 == round; }, false},
      {"all but the last, one by one", [](int id, int round) { return id == round && id != 39; }, true},
  };
  for (const Pattern& pattern : patterns) {
    SCOPED_TRACE(pattern.name);
    engine::reset();
    std::vector<int> updated;
    std::vector<Counted*> counted;
    for (int id = 0; id < 40; ++id) {
      SceneObject& o = engine::createObject("o" + std::to_string(id));
      if (id % 2 == 0) o.addComponent<Quiet>();
      counted.push_back(&o.addComponent<Counted>(id, &updated));
    }
    frames(1);
    std::vector<bool> alive(40, true);
    for (int round = 0; round < 40; ++round) {
      for (int id = 0; id < 40; ++id) {
        // The alive test must come first. `goes` can be true again in later rounds, as in the
        // second pattern, and the stored pointer of a freed component must not be used.
        if (!alive[static_cast<std::size_t>(id)] || !pattern.goes(id, round)) continue;
        alive[static_cast<std::size_t>(id)] = false;
        Counted& c = *counted[static_cast<std::size_t>(id)];
        if (pattern.wholeObject)
          engine::destroy(c.object());
        else
          engine::destroy(c);
      }
      // This frame carries out the destroys, but the doomed components still update in it. That is
      // why `updated` is cleared further down and filled by a second frame, in which only
      // survivors take part.
      frames(1);
      std::vector<int> expected;
      for (int id = 0; id < 40; ++id)
        if (alive[static_cast<std::size_t>(id)]) expected.push_back(id);
      std::vector<int> listed;
      // The list mixes component types, so the Quiet ones are filtered out by the cast before the
      // order is compared.
      for (engine::Component* c : engine::allComponents())
        if (auto* k = dynamic_cast<Counted*>(c)) listed.push_back(k->id());
      std::vector<int> found;
      for (Counted* k : engine::findObjectsOfType<Counted>()) found.push_back(k->id());
      updated.clear();
      frames(1);
      ASSERT_EQ(listed, expected) << "round " << round;
      ASSERT_EQ(found, expected) << "round " << round;
      ASSERT_EQ(updated, expected) << "round " << round;
      // With whole objects, a Quiet lives as long as its object, so the survivors with even ids
      // are counted: when just 33 is left, that is zero. With components only, all 20 stay.
      const std::size_t quiet = engine::findObjectsOfType<Quiet>().size();
      ASSERT_EQ(quiet, pattern.wholeObject ? static_cast<std::size_t>(std::count_if(expected.begin(), expected.end(),
                                                                                    [](int id) { return id % 2 == 0; }))
                                           : 20u);
    }
  }
}

// An object's own component list, whatever its length (the first few are held in the object, more move it all
// elsewhere): components come back in the order added after removals anywhere, and an object's destruction
// destroys its components first to last.
class Tagged : public engine::Component {
 public:
  Tagged(int tag, std::vector<int>* gone) : tag_(tag), gone_(gone) {}
  // Records the moment of deletion, not the onDestroy hook, so `gone` shows the order in which the
  // memory is given up.
  ~Tagged() override { gone_->push_back(tag_); }
  int tag() const { return tag_; }

 private:
  int tag_;
  std::vector<int>* gone_;
};

TEST_F(EngineTest, AnObjectsComponentsKeepTheirOrderThroughRemovalsAndGoFirstToLast) {
  struct Case {
    int count;
    std::vector<int> removed;  // tags removed at once, in this order
  };
  // Sizes run from one component to nine, with removals at the front, middle and back. {9, {0, 8,
  // 4, 1}} keeps 2, 3, 5, 6, 7; {1, {0}} empties the list, so getComponent gives null and both
  // sides compare as -1.
  const Case cases[] = {{1, {0}},    {4, {0, 3}},    {4, {1}},          {5, {4}},
                        {5, {0, 2}}, {7, {3, 4, 5}}, {9, {0, 8, 4, 1}}, {6, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " components");
    std::vector<int> gone;
    SceneObject& o = engine::createObject("holder");
    std::vector<Tagged*> made;
    for (int tag = 0; tag < c.count; ++tag) made.push_back(&o.addComponent<Tagged>(tag, &gone));
    std::vector<int> kept;
    for (int tag = 0; tag < c.count; ++tag)
      if (std::find(c.removed.begin(), c.removed.end(), tag) == c.removed.end()) kept.push_back(tag);
    // `made` is indexed by tag and not by the current place in the object's list, so earlier
    // removals don't shift what is picked.
    for (int tag : c.removed) engine::destroyImmediate(*made[static_cast<std::size_t>(tag)]);
    std::vector<int> listed;
    // The static_cast is valid because nothing but Tagged components is added to this object.
    for (engine::Component* comp : o.components()) listed.push_back(static_cast<Tagged*>(comp)->tag());
    EXPECT_EQ(listed, kept);
    Tagged* first = o.getComponent<Tagged>();
    EXPECT_EQ(first ? first->tag() : -1, kept.empty() ? -1 : kept.front());
    // One more after the removals goes last.
    o.addComponent<Tagged>(100, &gone);
    kept.push_back(100);
    listed.clear();
    for (engine::Component* comp : o.components()) listed.push_back(static_cast<Tagged*>(comp)->tag());
    EXPECT_EQ(listed, kept);

    frames(1);  // the removed components are freed
    // Forgets the components removed one at a time, whose destructors have run by now; what
    // follows is the object's own destruction.
    gone.clear();
    engine::destroyImmediate(o);
    // The destructors write into `gone`, which is local to this loop pass, so they have to run
    // before the pass ends.
    frames(1);
    EXPECT_EQ(gone, kept);
  }
}

// Components of every size, from below one block of the engine's free lists to past the largest, and of a
// stricter alignment than the heap's, hold their fields across rounds of making and freeing in which the
// freed places are taken again.
template <std::size_t Bytes, std::size_t Alignment = alignof(std::max_align_t)>
class Payload : public engine::Component {
 public:
  explicit Payload(unsigned char fill) { bytes_.fill(fill); }
  bool holds(unsigned char fill) const {
    return std::all_of(bytes_.begin(), bytes_.end(), [fill](unsigned char b) { return b == fill; });
  }
  // Tests the address of the whole component. The alignas on the array raises the alignment of the
  // class itself, so the engine has to place the object accordingly.
  bool aligned() const { return reinterpret_cast<std::uintptr_t>(this) % Alignment == 0; }

 private:
  alignas(Alignment) std::array<unsigned char, Bytes> bytes_{};
};

TEST_F(EngineTest, ComponentsOfAnySizeOrAlignmentHoldTheirFieldsWhilePlacesAreReused) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::function<bool()>> checks;
    for (int i = 0; i < 20; ++i) {
      SceneObject& o = engine::createObject("payloads");
      // Values run from 0 to 59 without repeating over the three rounds, so bytes left from an
      // earlier tenant can't pass for the new contents.
      const auto fill = static_cast<unsigned char>(round * 20 + i);
      auto keep = [&checks, fill](const auto& p) {
        // `p` is a reference parameter, so capturing it by reference refers to the component
        // itself and stays usable after `keep` returns, for as long as the component lives.
        checks.push_back([&p, fill] { return p.holds(fill) && p.aligned(); });
      };
      keep(o.addComponent<Payload<8>>(fill));
      keep(o.addComponent<Payload<200>>(fill));
      keep(o.addComponent<Payload<2000>>(fill));
      keep(o.addComponent<Payload<5000>>(fill));
      keep(o.addComponent<Payload<24, 64>>(fill));
      // Marks every second object, ten a round. The destroy is deferred, so the checks below may
      // still read these components.
      if (i % 2 == 0) engine::destroy(o);
    }
    for (const auto& check : checks) EXPECT_TRUE(check());
    // Must come after the checks: this step frees the marked objects, leaving their places for the
    // next round to take and the references to them in `checks` dangling.
    engine::stepFrame(0.02f);
  }
}

}  // namespace
