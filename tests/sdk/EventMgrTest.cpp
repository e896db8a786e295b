/*
 * Checks the event bus while its handler list changes in the middle of a send, which is where
 * handlers could be skipped, run twice or run after removal. Test handlers write their names into
 * a shared trace, so the order of calls can be compared as one string. Sending twice shows both
 * what ran during the change and what stayed registered afterwards. Further tests cover
 * parameters, a throwing handler and the reuse of registration records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

constexpr const char* kEvent = "UPDATE_RED_BALANCE";

// The bus is a process-wide singleton, so a test that needs an empty one relies on the engine
// reset between runs.
class EventMgrTest : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    CommFun::hooks().isDebug = [] { return true; };  // so that the duplicate line prints
  }

 public:
  // A handler that writes its name to the trace, then runs the extra step.
  EventHandler handler(const std::string& name, std::function<void()> then = {}) {
    // Handlers are matched by their key and not by the function object. That is why a freshly
    // built handler("a") can unregister one that was registered earlier.
    return EventHandler::keyed(name, [this, name, then](const EventParam*) {
      // The name is written before the extra step, so a handler that throws or sends again still
      // appears in the trace at the right place.
      trace += (trace.empty() ? "" : ",") + name;
      if (then) then();
    });
  }
  // Clears the trace before the send and not after it, so that the trace can still be read when a
  // handler throws.
  std::string sendAndTake() {
    trace.clear();
    EventMgr::ins().send(kEvent);
    return trace;
  }

  EventMgr& bus = EventMgr::ins();
  std::string trace;
  // Only the addresses matter; they stand for two different owners.
  int ownerA = 0, ownerB = 0;
};

TEST_F(EventMgrTest, ChangesDuringASendNeverSkipALiveHandler) {
  struct Case {
    const char* name;
    std::function<void(EventMgrTest&)> setup;
    const char* firstSend;
    const char* secondSend;
    int duplicateLines;
  };
  // Each row gives the traces of two sends in a row and how many duplicate warnings are expected.
  const Case cases[] = {
      {"a duplicate keeps the first registration's kind",
       [](EventMgrTest& t) {
         t.bus.register_(kEvent, t.handler("a"), &t.ownerA);
         // The second registration asks for a once-handler. It is refused as a duplicate, so "a"
         // is still there for the second send.
         t.bus.register_(kEvent, t.handler("a"), &t.ownerA, true);
       },
       "a", "a", 1},
      {"the same handler with two owners",
       [](EventMgrTest& t) {
         t.bus.register_(kEvent, t.handler("a"), &t.ownerA);
         t.bus.register_(kEvent, t.handler("a"), &t.ownerB);
       },
       "a,a", "a,a", 0},
      {"two once-handlers in a row",
       [](EventMgrTest& t) {
         // Removing "a" after its call moves "b" into its place. A loop that simply stepped on
         // would miss "b".
         t.bus.once(kEvent, t.handler("a"), &t.ownerA);
         t.bus.once(kEvent, t.handler("b"), &t.ownerA);
         t.bus.register_(kEvent, t.handler("c"), &t.ownerA);
       },
       "a,b,c", "c", 0},
      {"a handler removing itself",
       [](EventMgrTest& t) {
         t.bus.register_(kEvent, t.handler("a", [&t] { t.bus.unRegister(kEvent, t.handler("a"), &t.ownerA); }),
                         &t.ownerA);
         t.bus.register_(kEvent, t.handler("b"), &t.ownerA);
       },
       "a,b", "b", 0},
      {"a once-handler removing itself",
       [](EventMgrTest& t) {
         t.bus.once(kEvent, t.handler("a", [&t] { t.bus.unRegister(kEvent, t.handler("a"), &t.ownerA); }), &t.ownerA);
         t.bus.register_(kEvent, t.handler("b"), &t.ownerA);
       },
       "a,b", "b", 0},
      {"a handler removing the next one",
       [](EventMgrTest& t) {
         // "b" is removed before its turn and must not run. On the second send the same removal
         // finds nothing and must do no harm.
         t.bus.register_(kEvent, t.handler("a", [&t] { t.bus.unRegister(kEvent, t.handler("b"), &t.ownerA); }),
                         &t.ownerA);
         t.bus.register_(kEvent, t.handler("b"), &t.ownerA);
         t.bus.register_(kEvent, t.handler("c"), &t.ownerA);
       },
       "a,c", "a,c", 0},
      {"a handler removing an earlier one",
       [](EventMgrTest& t) {
         t.bus.register_(kEvent, t.handler("a"), &t.ownerA);
         // Removing an entry that already ran shifts the later ones forward, so "c" would be
         // skipped if the position were not corrected.
         t.bus.register_(kEvent, t.handler("b", [&t] { t.bus.unRegister(kEvent, t.handler("a"), &t.ownerA); }),
                         &t.ownerA);
         t.bus.register_(kEvent, t.handler("c"), &t.ownerA);
       },
       "a,b,c", "b,c", 0},
      {"a registration during a send runs in it",
       [](EventMgrTest& t) {
         t.bus.register_(kEvent,
                         t.handler("a",
                                   [&t] {
                                     // The check keeps the second send from registering "c" again,
                                     // which would print a duplicate line where none is expected.
                                     if (!t.bus.hasRegister(kEvent, t.handler("c"), &t.ownerA))
                                       t.bus.register_(kEvent, t.handler("c"), &t.ownerA);
                                   }),
                         &t.ownerA);
         t.bus.register_(kEvent, t.handler("b"), &t.ownerA);
       },
       "a,b,c", "a,b,c", 0},
      {"a once-handler sending the same event again runs once",
       [](EventMgrTest& t) {
         // The entry has to be gone before its handler runs, or the inner send would call it again
         // without end. The inner send reaches only "b", then the outer one goes on to "b", giving
         // "a,b,b".
         t.bus.once(kEvent, t.handler("a", [&t] { t.bus.send(kEvent); }), &t.ownerA);
         t.bus.register_(kEvent, t.handler("b"), &t.ownerA);
       },
       "a,b,b", "b", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row needs an empty bus; handlers left over from the row before would show up in the
    // traces. The debug hook is installed again after the reset.
    engine::reset();
    CommFun::hooks().isDebug = [] { return true; };
    log->clear();
    c.setup(*this);
    EXPECT_EQ(sendAndTake(), c.firstSend);
    EXPECT_EQ(sendAndTake(), c.secondSend);
    int duplicates = 0;
    // Adds the result of the comparison as 0 or 1, so only lines that match exactly are counted.
    for (const auto& line : log->lines()) duplicates += line.text == std::string("重复注册:") + kEvent;
    EXPECT_EQ(duplicates, c.duplicateLines);
  }
}

TEST_F(EventMgrTest, TheParameterRecordReachesEveryHandler) {
  int sum = 0;
  // A send without a parameter passes a null pointer, which counts as 100 here. any_cast needs the
  // exact type int and throws for anything else.
  auto add = [&sum](const EventParam* p) { sum += p ? std::any_cast<int>(p->p1) : 100; };
  bus.register_(EVENT_KEY::PLAY_SOUND, EventHandler::keyed("x", add), &ownerA);
  bus.register_(EVENT_KEY::PLAY_SOUND, EventHandler::keyed("y", add), &ownerA);
  bus.send(EVENT_KEY::PLAY_SOUND, EventParam{104, {}, {}});
  // Two handlers add 104 each, giving 208. The next send has no parameter and adds 2 * 100, giving
  // 408.
  EXPECT_EQ(sum, 208);
  bus.send(EVENT_KEY::PLAY_SOUND);
  EXPECT_EQ(sum, 408);
  bus.send("nobody listens");
  bus.unRegister("nobody listens", EventHandler::keyed("x", add), &ownerA);
  bus.unRegister(EVENT_KEY::PLAY_SOUND, EventHandler::keyed("x", add), &ownerB);  // other owner: nothing
  EXPECT_EQ(bus.count(EVENT_KEY::PLAY_SOUND), 2u);
}

// The exception leaves send, so "c" is not reached the first time. The once-handler "a" had
// already run and stays removed, which leaves only "c" after "boom" is unregistered.
TEST_F(EventMgrTest, AThrowingHandlerEndsTheSendAndTheBusStaysSound) {
  bus.once(kEvent, handler("a"), &ownerA);
  bus.register_(kEvent, handler("boom", [] { throw std::runtime_error("handler failed"); }), &ownerA);
  bus.register_(kEvent, handler("c"), &ownerA);
  EXPECT_THROW(sendAndTake(), std::runtime_error);
  EXPECT_EQ(trace, "a,boom");
  bus.unRegister(kEvent, handler("boom"), &ownerA);
  EXPECT_EQ(sendAndTake(), "c");
  EXPECT_EQ(bus.count(kEvent), 1u);
}

// First tests the pool alone, then through the bus.
TEST_F(EventMgrTest, ThePoolKeepsAtMostTwentyFreeRecords) {
  EventPool pool(20, true);
  for (int i = 0; i < 21; ++i) {
    auto data = std::make_unique<EventData>();
    data->isOnce = true;
    pool.freeData(std::move(data));
  }
  // The 21st record is not kept, since the pool is already full at 20.
  EXPECT_EQ(pool.size(), 20u);
  EXPECT_FALSE(pool.getData()->isOnce);  // cleared when it came back
  EXPECT_EQ(pool.size(), 19u);

  for (int i = 0; i < 25; ++i) bus.register_(kEvent, handler("h" + std::to_string(i)), &ownerA);
  for (int i = 0; i < 25; ++i) bus.unRegister(kEvent, handler("h" + std::to_string(i)), &ownerA);
  // 25 registrations are removed, but only 20 of their records are kept. The next registration
  // takes one of them, which leaves 19.
  EXPECT_EQ(bus.poolSize(), 20u);
  bus.register_(kEvent, handler("again"), &ownerA);
  EXPECT_EQ(bus.poolSize(), 19u);
}

}  // namespace
