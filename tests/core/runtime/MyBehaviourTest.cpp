/*
 * Pins the order in which a MyBehaviour component runs its hooks: a creation step, a start step in
 * a following frame and a destruction step. Small subclasses write hook names into the fixture's
 * journal, and the tests compare the whole sequence, so an extra or missing hook fails as well as
 * a wrong order. The last two tests call PanelClose with and without a transition factory in
 * place.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "core/screens_api/AniTransitionClose.h"
#include "tests/core/runtime/RuntimeFixture.h"

namespace {

// Overrides the hooks but not the steps that call them, so the journal shows the base class's own
// sequence.
class Journaled : public MyBehaviour {
 public:
  explicit Journaled(std::vector<std::string>* journal) : journal_(journal) {}
  void OnAwake() override { note("OnAwake"); }
  void OnStart() override { note("OnStart"); }
  void OnInit() override { note("OnInit"); }
  void RegistEvent() override { note("RegistEvent"); }
  void RemoveEvent() override { note("RemoveEvent"); }
  void Destroy() override { note("Destroy"); }

 protected:
  void note(const char* hook) { journal_->push_back(hook); }
  std::vector<std::string>* journal_;
};

// Replaces the start step, as a subclass may.
class OwnStart : public Journaled {
 public:
  using Journaled::Journaled;
  // This is the step itself, not the OnStart hook. Replacing it means that OnStart and OnInit are
  // no longer called, and neither appears in the journal.
  void start() override { note("own start"); }
};

// Overrides only the event hooks: the empty OnAwake and Destroy still run around them.
class EventsOnly : public MyBehaviour {
 public:
  explicit EventsOnly(std::vector<std::string>* journal) : journal_(journal) {}
  void RegistEvent() override { journal_->push_back("RegistEvent"); }
  void RemoveEvent() override { journal_->push_back("RemoveEvent"); }

 private:
  std::vector<std::string>* journal_;
};

using Sequence = std::vector<std::string>;

}  // namespace

class MyBehaviourTest : public RuntimeTest {};

TEST_F(MyBehaviourTest, HooksRunInTheirStepsAndOrder) {
  engine::SceneObject& o = engine::createObject("Panel");
  // The object is active, so the creation step runs inside addComponent, before any frame.
  o.addComponent<Journaled>(&journal);
  EXPECT_EQ(journal, (Sequence{"OnAwake", "RegistEvent"}));

  frames(1);
  EXPECT_EQ(journal, (Sequence{"OnAwake", "RegistEvent", "OnStart", "OnInit"}));

  engine::destroy(o);
  EXPECT_EQ(journal.size(), 4u) << "destruction waits for the end of the frame";
  frames(1);
  EXPECT_EQ(journal, (Sequence{"OnAwake", "RegistEvent", "OnStart", "OnInit", "RemoveEvent", "Destroy"}));
}

TEST_F(MyBehaviourTest, OnAnInactiveObjectCreationWaitsForActivation) {
  engine::SceneObject& o = engine::createObject("Hidden");
  // Has to come before addComponent, or the creation step would already have run.
  o.setActive(false);
  o.addComponent<Journaled>(&journal);
  frames(2);
  EXPECT_TRUE(journal.empty());

  // Activation runs the creation step before setActive returns. The two inactive frames did not
  // bring the start step forward: it still needs a frame of its own.
  o.setActive(true);
  EXPECT_EQ(journal, (Sequence{"OnAwake", "RegistEvent"}));
  frames(1);
  EXPECT_EQ(journal, (Sequence{"OnAwake", "RegistEvent", "OnStart", "OnInit"}));
}

TEST_F(MyBehaviourTest, OverridingAStepReplacesItsSequence) {
  engine::SceneObject& o = engine::createObject("Panel");
  o.addComponent<OwnStart>(&journal);
  frames(1);
  // Runs the destruction step before it returns, so no further frame is needed, unlike with
  // destroy.
  engine::destroyImmediate(o);
  EXPECT_EQ(journal, (Sequence{"OnAwake", "RegistEvent", "own start", "RemoveEvent", "Destroy"}));
}

TEST_F(MyBehaviourTest, ComponentOverridingOnlyEventHooksRegistersAtCreationAndRemovesAtDestruction) {
  engine::SceneObject& o = engine::createObject("Buttons");
  o.addComponent<EventsOnly>(&journal);
  EXPECT_EQ(journal, (Sequence{"RegistEvent"}));
  engine::destroyImmediate(o);
  EXPECT_EQ(journal, (Sequence{"RegistEvent", "RemoveEvent"}));
}

namespace {

struct CloseCall {
  float current, target, duration;
};

// Records the arguments instead of animating. The component lives until TearDown, when the test's
// local vector behind calls_ is already gone, so nothing but Close may use that pointer.
class FakeClose : public AniTransitionClose {
 public:
  explicit FakeClose(std::vector<CloseCall>* calls) : calls_(calls) {}
  void Close(float current, float target, float duration) override { calls_->push_back({current, target, duration}); }

 private:
  std::vector<CloseCall>* calls_;
};

}  // namespace

TEST_F(MyBehaviourTest, PanelCloseStartsTheScreensTransitionOnItsOwnObject) {
  std::vector<CloseCall> calls;
  // The component is added to the object passed in, which is how the last check can find it on the
  // panel.
  AniTransitionClose::SetFactory(
      [&calls](engine::SceneObject& o) -> AniTransitionClose& { return o.addComponent<FakeClose>(&calls); });
  engine::SceneObject& panel = engine::createObject("Panel");
  auto& behaviour = panel.addComponent<Journaled>(&journal);
  behaviour.PanelClose();
  // The factory is static and its lambda refers to the local calls, so it is emptied before that
  // vector goes out of scope, and ahead of the ASSERT, which may return early.
  AniTransitionClose::SetFactory({});

  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].current, 1.0f);
  EXPECT_FLOAT_EQ(calls[0].target, 0.7f);
  EXPECT_FLOAT_EQ(calls[0].duration, 0.2f);
  EXPECT_NE(panel.getComponent<FakeClose>(), nullptr);
}

TEST_F(MyBehaviourTest, PanelCloseWithoutTransitionLeavesThePanelAndLogs) {
  engine::LogCapture log;
  engine::SceneObject& panel = engine::createObject("Panel");
  panel.addComponent<Journaled>(&journal).PanelClose();
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  // Gives a deferred destruction time to happen; a handle still alive after it shows that none was
  // requested.
  frames(1);
  EXPECT_TRUE(engine::Handle<engine::SceneObject>(&panel).alive());
}
