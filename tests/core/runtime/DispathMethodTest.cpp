/*
 * Registers handlers under command names with DispathMethod, dispatches those commands and checks
 * which targets heard what. Most cases use Ear, which journals its arguments; the group cases use
 * Spawner, whose instances share one group name, so removing the group for one of them reaches the
 * others too. Frame timing matters there: a destroyed object goes at the end of the frame, after
 * new handlers may have been registered in the same update. The last case ties the destruction of
 * an object to a command through DestoryManager.
 */
#include <any>
#include <string>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "core/events/DestoryManager.h"
#include "core/events/DispathMethod.h"
#include "tests/core/runtime/RuntimeFixture.h"

namespace {

using Handler = DispathMethod::MethodDelgate;
using OldHandler = DispathMethod::OldMethodDelgate;

// Registers under its class's group, as the game's components do.
class Spawner : public MyBehaviour {
 public:
  // A constant of the class, so two spawners put their handlers into the same group and cannot be
  // told apart by it.
  static constexpr const char* kGroup = "SpawnerEventGroup";
  static constexpr const char* kCreate = "SpawnerCreate";

  // Takes effect as soon as the component is created: a dispatch reaches a new spawner before any
  // frame has run.
  void RegistEvent() override {
    DispathMethod::registerEvent2(kGroup, kCreate, Handler::bind(*this, &Spawner::onCreate));
  }
  // Names the group only and not this instance, so the handlers of other living spawners are
  // removed as well.
  void RemoveEvent() override { DispathMethod::removeEvent2(kGroup); }
  void onCreate(std::any) { ++received; }

  int received = 0;
};

// A plain handler target that journals what it gets.
class Ear : public engine::Component {
 public:
  void hear(std::any value) {
    // A dispatch without an argument arrives as an empty any and is journalled as -1. A value of
    // any type but int makes any_cast throw, so tests must dispatch ints to this handler.
    heard.push_back(value.has_value() ? std::any_cast<int>(value) : -1);
    // Runs after the value is journalled and while the dispatch is still under way, which lets a
    // test change registrations in the middle of it.
    if (onHear) onHear();
  }
  void other(std::any) { ++others; }
  void hearBoth(std::any a, std::any b) { pairs.emplace_back(std::any_cast<int>(a), std::any_cast<int>(b)); }

  std::vector<int> heard;
  std::vector<std::pair<int, int>> pairs;
  int others = 0;
  std::function<void()> onHear;
};

// Runs a step inside a frame's update.
class DuringUpdate : public engine::Component {
 public:
  void update() override {
    // Empties step before the call, so it runs in one update only, and keeps the function alive in
    // a temporary while it runs.
    if (step) std::exchange(step, nullptr)();
  }
  std::function<void()> step;
};

}  // namespace

class DispathMethodTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ear = &engine::createObject("Ear").addComponent<Ear>();
  }

  // Builds a new delegate at each call. Delegates to the same target and method compare equal, so
  // the result can be used to look up or remove an earlier registration.
  Handler hear() const { return Handler::bind(*ear, &Ear::hear); }
  Handler other() const { return Handler::bind(*ear, &Ear::other); }

  Ear* ear = nullptr;
};

TEST_F(DispathMethodTest, HandlersRunInRegistrationOrderWithTheArgument) {
  Ear& second = engine::createObject("Second").addComponent<Ear>();
  DispathMethod::registerEvent("refreshItemState", hear());
  DispathMethod::registerEvent("refreshItemState", Handler::bind(second, &Ear::hear));
  DispathMethod::registerEvent("refreshItemState", hear());  // equal: kept once
  DispathMethod::dispathEvent("refreshItemState", 3);
  EXPECT_EQ(ear->heard, (std::vector<int>{3}));
  EXPECT_EQ(second.heard, (std::vector<int>{3}));
}

TEST_F(DispathMethodTest, OneArgumentHandlersRunBeforeTwoArgumentHandlers) {
  std::vector<std::string> order;
  DispathMethod::registerEvent("cmd",
                               OldHandler::keyed(ear, "old", [&](std::any, std::any) { order.push_back("old"); }));
  DispathMethod::registerEvent("cmd", Handler::keyed(ear, "new", [&](std::any) { order.push_back("new"); }));
  // The two-argument handler was registered first and still runs last: the kind decides before the
  // order of registration does.
  DispathMethod::dispathEvent("cmd");
  EXPECT_EQ(order, (std::vector<std::string>{"new", "old"}));

  DispathMethod::registerEvent("pairs", OldHandler::bind(*ear, &Ear::hearBoth));
  // The two values for the handler stand on either side of the flag: 1 and 2 arrive as the pair.
  DispathMethod::dispathEvent("pairs", 1, false, 2);
  EXPECT_EQ(ear->pairs, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(ear->heard.empty()) << "a command with only two-argument handlers runs only those";
}

TEST_F(DispathMethodTest, NullCommandNameAndUnknownCommandDoNothing) {
  DispathMethod::registerEvent("", hear());
  // A default string_view has a null data pointer, unlike the view of an empty literal, although
  // the two compare equal. Code that tests the name with empty() or == could not keep them apart,
  // and the handler registered above would be called here.
  DispathMethod::dispathEvent(std::string_view{}, 1);
  DispathMethod::dispathEvent("unknown", 1);
  DispathMethod::dispathNullParamEvent("", false);
  EXPECT_TRUE(ear->heard.empty());
  DispathMethod::dispathEvent("", 2);
  EXPECT_EQ(ear->heard, (std::vector<int>{2})) << "an empty name is a name like any other";
}

TEST_F(DispathMethodTest, HandlerRemovedDuringADispatchStillRunsInThatDispatchOnly) {
  Ear& second = engine::createObject("Second").addComponent<Ear>();
  const Handler secondHear = Handler::bind(second, &Ear::hear);
  Ear& added = engine::createObject("Added").addComponent<Ear>();
  // Runs inside the first handler's call, before the second handler's turn. The dispatch goes on
  // with the handlers it started with, so the removed one still hears 1 and the added one does
  // not.
  ear->onHear = [&] {
    DispathMethod::removeEvent("cmd", secondHear);
    DispathMethod::registerEvent("cmd", Handler::bind(added, &Ear::hear));
  };
  DispathMethod::registerEvent("cmd", hear());
  DispathMethod::registerEvent("cmd", secondHear);

  DispathMethod::dispathEvent("cmd", 1);
  EXPECT_EQ(second.heard, (std::vector<int>{1}));
  EXPECT_TRUE(added.heard.empty()) << "added during the dispatch";

  // The first handler makes the same changes again: the removal finds nothing, and the equal
  // registration is not kept twice, so the added handler hears 2 once.
  DispathMethod::dispathEvent("cmd", 2);
  EXPECT_EQ(second.heard, (std::vector<int>{1}));
  EXPECT_EQ(added.heard, (std::vector<int>{2}));
}

TEST_F(DispathMethodTest, NestedDispatchRunsToTheEndFirst) {
  std::vector<std::string> order;
  DispathMethod::registerEvent("outer", Handler::keyed(ear, "a", [&](std::any) {
                                 order.push_back("outer a");
                                 // Dispatched from within a handler, it runs at once and is not
                                 // queued until the outer command has finished, so "inner" comes
                                 // before "outer b".
                                 DispathMethod::dispathEvent("inner");
                               }));
  DispathMethod::registerEvent("outer", Handler::keyed(ear, "b", [&](std::any) { order.push_back("outer b"); }));
  DispathMethod::registerEvent("inner", Handler::keyed(ear, "c", [&](std::any) { order.push_back("inner"); }));
  DispathMethod::dispathEvent("outer");
  EXPECT_EQ(order, (std::vector<std::string>{"outer a", "inner", "outer b"}));
}

TEST_F(DispathMethodTest, ClearedCommandStartsAFreshListOnTheNextRegistration) {
  DispathMethod::registerEvent("cmd", other());
  DispathMethod::registerEvent("cmd", OldHandler::bind(*ear, &Ear::hearBoth));
  // Removing by name alone drops the handlers of both kinds. Only the one registered afterwards
  // answers the dispatch, although a second argument is passed too.
  DispathMethod::removeEvent("cmd");
  DispathMethod::registerEvent("cmd", hear());
  DispathMethod::dispathEvent("cmd", 5, false, 6);
  EXPECT_EQ(ear->heard, (std::vector<int>{5}));
  EXPECT_EQ(ear->others, 0);
  EXPECT_TRUE(ear->pairs.empty());
}

TEST_F(DispathMethodTest, HasFunAnswersByTheStateOfTheCommand) {
  DispathMethod::registerEvent("registered", hear());
  DispathMethod::registerEvent("cleared", hear());
  DispathMethod::removeEvent("cleared");
  struct Case {
    const char* command;
    Handler handler;
    bool expected;
  };
  // With a handler the question is whether it is registered under the command. With an empty one
  // it is whether the command is known at all, and a cleared command still is: the last case is
  // true although no handler is left.
  const Case cases[] = {
      {"never", hear(), false},       {"never", Handler(), false},     {"registered", hear(), true},
      {"registered", other(), false}, {"registered", Handler(), true}, {"cleared", hear(), false},
      {"cleared", Handler(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.handler.empty() ? " / no handler" : ""));
    EXPECT_EQ(DispathMethod::hasFun(c.command, c.handler), c.expected);
  }
  EXPECT_FALSE(DispathMethod::oldHasFun("registered", OldHandler::bind(*ear, &Ear::hearBoth)));
  EXPECT_FALSE(DispathMethod::oldHasFun("registered", OldHandler())) << "only one-argument handlers registered";

  // The two kinds are known apart under one command.
  DispathMethod::registerEvent("pairs", OldHandler::bind(*ear, &Ear::hearBoth));
  EXPECT_TRUE(DispathMethod::oldHasFun("pairs", OldHandler()));
  EXPECT_TRUE(DispathMethod::oldHasFun("pairs", OldHandler::bind(*ear, &Ear::hearBoth)));
  EXPECT_FALSE(DispathMethod::hasFun("pairs", Handler())) << "only two-argument handlers registered";
  DispathMethod::removeEvent("pairs");
  // Clearing leaves the kind known: the question without a handler is still true for two-argument
  // handlers and still false for the other kind.
  EXPECT_TRUE(DispathMethod::oldHasFun("pairs", OldHandler())) << "cleared";
  EXPECT_FALSE(DispathMethod::oldHasFun("pairs", OldHandler::bind(*ear, &Ear::hearBoth)));
  EXPECT_FALSE(DispathMethod::hasFun("pairs", Handler()));
}

TEST_F(DispathMethodTest, HandlerWhoseTargetIsGoneIsSkipped) {
  Ear& doomed = engine::createObject("Doomed").addComponent<Ear>();
  DispathMethod::registerEvent("cmd", Handler::bind(doomed, &Ear::hear));
  DispathMethod::registerEvent("cmd", hear());
  // The registration stays behind without its target. The dispatch passes over it and goes on to
  // the handler registered after it.
  engine::destroyImmediate(doomed.object());
  DispathMethod::dispathEvent("cmd", 1);
  EXPECT_EQ(ear->heard, (std::vector<int>{1}));
}

TEST_F(DispathMethodTest, RemovingAGroupRemovesTheHandlersOfEveryInstanceOfTheClass) {
  Spawner& first = engine::createObject("First").addComponent<Spawner>();
  Spawner& second = engine::createObject("Second").addComponent<Spawner>();
  DispathMethod::dispathEvent(Spawner::kCreate);
  EXPECT_EQ(first.received, 1) << "registered at creation, before any start";
  EXPECT_EQ(second.received, 1);

  engine::destroy(first.object());
  // The destroyed spawner removes its group only when it goes at the end of the frame, so the
  // frame has to run before the second dispatch.
  frames(1);
  DispathMethod::dispathEvent(Spawner::kCreate);
  EXPECT_EQ(second.received, 1) << "the surviving instance lost its handler with the group";
}

TEST_F(DispathMethodTest, OldInstanceDestroyedInTheFrameANewOneRegistersTakesTheNewHandlerAlong) {
  Spawner& old = engine::createObject("Old").addComponent<Spawner>();
  // A handle and not a reference, since the spawner is made inside the step and the test must be
  // able to ask whether it outlived the frame.
  engine::Handle<Spawner> fresh;
  auto& driver = engine::createObject("Driver").addComponent<DuringUpdate>();
  // A rebuild inside one frame: the old spawner goes (at the end of the frame), a new one registers now.
  driver.step = [&] {
    engine::destroy(old.object());
    fresh = &engine::createObject("New").addComponent<Spawner>();
    DispathMethod::dispathEvent(Spawner::kCreate);
  };
  frames(1);
  ASSERT_TRUE(fresh.alive());
  EXPECT_EQ(fresh->received, 1) << "within the frame the new spawner hears the event";

  DispathMethod::dispathEvent(Spawner::kCreate);
  EXPECT_EQ(fresh->received, 1) << "the old one's group removal at the end of the frame took the new handler";

  // No spawner goes after this one registers, so nothing clears the group again and its handler
  // stays.
  Spawner& later = engine::createObject("Later").addComponent<Spawner>();
  DispathMethod::dispathEvent(Spawner::kCreate);
  EXPECT_EQ(later.received, 1) << "a registration after the removal stands";
}

TEST_F(DispathMethodTest, GroupRemembersOnlyTheLatestCommandOfAHandler) {
  DispathMethod::registerEvent2("EarEventGroup", "EarFirst", hear());
  // Overwrites what the group recorded for this handler, yet leaves the handler registered under
  // EarFirst. Removing the group then reaches EarSecond only, and a dispatch of EarFirst is still
  // heard.
  DispathMethod::registerEvent2("EarEventGroup", "EarSecond", hear());
  DispathMethod::removeEvent2("EarEventGroup");
  DispathMethod::dispathEvent("EarFirst", 1);
  DispathMethod::dispathEvent("EarSecond", 2);
  EXPECT_EQ(ear->heard, (std::vector<int>{1})) << "the first registration was not remembered by the group";

  DispathMethod::removeEvent2("EarEventGroup");  // gone already: nothing
  DispathMethod::removeEvent2("NoSuchGroup");
}

TEST_F(DispathMethodTest, RemovingOneRecordedRegistrationOfAGroup) {
  DispathMethod::registerEvent2("EarEventGroup", "EarHear", hear());
  DispathMethod::registerEvent2("EarEventGroup", "EarOther", other());
  // Both the command and the handler must match the record; here the handler is in the group but
  // under EarHear.
  DispathMethod::removeEvent3("EarEventGroup", "EarOther", hear());  // recorded under another command: kept
  DispathMethod::removeEvent3("EarEventGroup", "EarOther", other());
  DispathMethod::dispathEvent("EarHear", 1);
  DispathMethod::dispathEvent("EarOther", 1);
  EXPECT_EQ(ear->heard, (std::vector<int>{1}));
  EXPECT_EQ(ear->others, 0);

  // The entry that was left in the group is still removed with it, so taking out a single one does
  // not disturb the rest.
  DispathMethod::removeEvent2("EarEventGroup");
  DispathMethod::dispathEvent("EarHear", 2);
  EXPECT_EQ(ear->heard, (std::vector<int>{1}));
}

TEST_F(DispathMethodTest, DestoryManagerDestroysItsObjectOnItsEvent) {
  engine::SceneObject& marked = engine::createObject("Marked");
  marked.setActive(false);  // the field is set before the creation step, as a template does
  auto& manager = marked.addComponent<DestoryManager>();
  manager.m_Event = DestoryEvent::重启销毁;
  // Activating the object runs the creation step, which reads m_Event and registers. Had the
  // object been active when the component was added, that step would have come before the field
  // was set.
  marked.setActive(true);
  EXPECT_TRUE(manager.isregisterEvent);
  // The command carries the same name as the enum value. The empty handler asks only whether the
  // command is known.
  EXPECT_TRUE(DispathMethod::hasFun("重启销毁", Handler()));

  engine::SceneObject& unmarked = engine::createObject("Unmarked");
  // Here m_Event keeps its default, and with that the component registers nothing.
  EXPECT_FALSE(unmarked.addComponent<DestoryManager>().isregisterEvent);

  // The reference to the object must not be used once it is destroyed; the handle can still be
  // asked.
  engine::Handle<engine::SceneObject> handle = &marked;
  // An event other than the one set on the manager leaves the object alone, even after a full
  // frame.
  DestoryManager::DispathEvent(DestoryEvent::EntryGame);
  frames(1);
  EXPECT_TRUE(handle.alive());
  DestoryManager::DispathEvent(DestoryEvent::重启销毁);
  frames(1);
  EXPECT_FALSE(handle.alive());
  EXPECT_TRUE(engine::Handle<engine::SceneObject>(&unmarked).alive());
}
