/*
 * Shows that engine::reset() by itself restores each listed piece of process-wide board state,
 * using a table whose entries dirty one state and then probe it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BoardLog.h"
#include "board/data/gameConstData.h"
#include "board/model/BusyCounters.h"
#include "platform/engine/World.h"

namespace {

// One board state left behind by a test, and how the next test would see it.
struct LeftBehind {
  const char* state;
  std::function<void()> dirty;
  std::function<bool()> clean;
};

TEST(BoardProcessReset, TheOneResetClearsEveryBoardStateATestCanLeaveBehind) {
  std::vector<std::string> captured;
  gameConstData constants;
  const LeftBehind cases[] = {
      {"busy counters", [] { BusyCounters::addMoving(1); }, [] { return BusyCounters::isQuiet(); }},
      {"board log sink",
       [&] { board::setLogSink([&](board::LogLevel, std::string_view text) { captured.emplace_back(text); }); },
       [&] {
         // The probe logs a line of its own, so captured stays empty only if the sink is no longer
         // installed.
         captured.clear();
         board::logDebug("probe");
         return captured.empty();
       }},
      {"board constants", [&] { gameConstData::i = &constants; }, [] { return gameConstData::i == nullptr; }},
  };
  for (const LeftBehind& c : cases) {
    SCOPED_TRACE(c.state);
    // Starts each case from a reset state, so that a failure belongs to the case named in the
    // trace.
    engine::reset();
    c.dirty();
    ASSERT_FALSE(c.clean()) << "the case must leave something behind";
    engine::reset();
    EXPECT_TRUE(c.clean());
  }
}

}  // namespace
