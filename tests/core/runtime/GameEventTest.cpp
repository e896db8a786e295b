/*
 * Checks that an event's payload reaches the listeners registered under the event's name, with
 * static_asserts for the types a send accepts and a Button component that records its calls at run
 * time. The typed GameEvents calls and the string-named DispathMethod calls share one dispatcher,
 * so a test can register by one path and send by the other. The fixture resets the engine around
 * each test, which also drops the handlers registered in it.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Log.h"
#include "tests/core/runtime/RuntimeFixture.h"

namespace {

// A wrong payload type does not compile through the typed send.
template <class Event, class Payload>
concept Sendable = requires(const Event& event, Payload payload) {
  // The call is never evaluated. An unfit pair makes the concept false only while send rejects it
  // in its declaration; an error inside its body would stop the build instead.
  GameEvents::send(event, payload);
};
static_assert(Sendable<GameEvent<int>, int>);
static_assert(!Sendable<GameEvent<int>, std::string>);
// A plain int parameter would accept a long through an implicit conversion, so this holds only
// while send checks the payload's exact type.
static_assert(!Sendable<GameEvent<int>, long>, "no silent conversion either");
static_assert(!Sendable<GameEvent<DOG_STATE>, int>);
static_assert(!Sendable<GameEvent<NoPayload>, int>);
static_assert(GameEvents::refreshItemState.name() == "refreshItemState", "the command name text is unchanged");

struct Button : engine::Component {
  std::vector<int> states;
  int cancels = 0;
  void refresh(int type) { states.push_back(type); }
  void cancel() { ++cancels; }
};

class GameEventTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Created after the base reset, which would otherwise destroy it. The engine owns the
    // component; button only points at it.
    button = &engine::createObject("Button").addComponent<Button>();
  }
  Button* button = nullptr;
};

TEST_F(GameEventTest, TypedSendReachesTypedListenersAndRemovalFindsThemAgain) {
  GameEvents::subscribe(GameEvents::refreshItemState, *button, &Button::refresh);
  GameEvents::subscribe(GameEvents::refreshItemState, *button, &Button::refresh);  // equal: kept once
  GameEvents::subscribe(GameEvents::cancelItemCheck, *button, &Button::cancel);
  GameEvents::send(GameEvents::refreshItemState, 3);
  GameEvents::send(GameEvents::cancelItemCheck);
  // One send gives one entry; a duplicate kept twice would give {3, 3}.
  EXPECT_EQ(button->states, (std::vector<int>{3}));
  EXPECT_EQ(button->cancels, 1);
  // Nothing is kept from subscribe: the same event, object and method are enough to find the
  // handler again.
  GameEvents::unsubscribe(GameEvents::refreshItemState, *button, &Button::refresh);
  GameEvents::send(GameEvents::refreshItemState, 4);
  EXPECT_EQ(button->states, (std::vector<int>{3}));
}

TEST_F(GameEventTest, AWrongPayloadOnTheUntypedPathIsReportedByOneLineNamingTheEvent) {
  GameEvents::subscribe(GameEvents::refreshItemState, *button, &Button::refresh);
  engine::LogCapture log;
  // The event carries an int, so neither the string nor the missing payload below reaches refresh.
  // Each of the two calls writes one error line, hence the count of 2.
  DispathMethod::dispathEvent(GameEvents::refreshItemState, std::string("3"));
  DispathMethod::dispathEvent(GameEvents::refreshItemState);
  EXPECT_TRUE(button->states.empty());
  ASSERT_EQ(log.count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.containsText("event \"refreshItemState\" carries"));
  EXPECT_TRUE(log.containsText("carries nothing"));
}

TEST_F(GameEventTest, AFamilySendsUnderThePrefixAndTheId) {
  std::vector<engine::Vec3> landed;
  // Registered by the full name but sent by family and id, so the listener is reached only if both
  // ways build the same text.
  DispathMethod::registerEvent(GameEvents::goalItemEventGoalFor(7),
                               GameEvents::listener(GameEvents::goalItemEventGoal, 7, nullptr, "goal",
                                                    [&](const engine::Vec3& at) { landed.push_back(at); }));
  GameEvents::send(GameEvents::goalItemEventGoal, 7, engine::Vec3{1, 2, 0});
  GameEvents::send(GameEvents::goalItemEventGoal, 8, engine::Vec3{5, 5, 0});
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0], (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(GameEvents::goalItemEventGoalFor(7), "goalItemEventGoal7");
}

TEST_F(GameEventTest, AFamilySendingReachesTheListenerOfItsNameForEveryIdAndPrefix) {
  static constexpr GameEventFamily<int> shortFamily{"short"};
  static constexpr GameEventFamily<int> longFamily{
      "aPrefixLongerThanAnyOfTheGameFamiliesSoThatItsNameIsMadeAnotherWay"};
  struct Case {
    const GameEventFamily<int>* family;
    int id;
  };
  // The ids take in zero, negatives and both ends of int. The lowest is written as a subtraction
  // because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {&shortFamily, 0}, {&shortFamily, -3}, {&shortFamily, 2147483647}, {&shortFamily, -2147483647 - 1},
      {&longFamily, 42}, {&longFamily, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->nameFor(c.id));
    std::vector<int> heard;
    DispathMethod::registerEvent(
        c.family->nameFor(c.id),
        GameEvents::listener(*c.family, c.id, nullptr, "ear", [&](const int& v) { heard.push_back(v); }));
    GameEvents::send(*c.family, c.id, 5);
    // Flipping the lowest bit turns 42 into 43 and -7 into -8, and unlike adding 1 it cannot
    // overflow at 2147483647.
    GameEvents::send(*c.family, c.id ^ 1, 6);  // a neighbouring id: another command
    EXPECT_EQ(heard, (std::vector<int>{5}));
    // The handler holds a reference to heard, which dies with this pass of the loop, so it has to
    // be removed first.
    DispathMethod::removeEvent(c.family->nameFor(c.id));
  }
}

}  // namespace
