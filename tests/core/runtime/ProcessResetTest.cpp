/*
 * Proves that engine::reset() alone returns the process-wide state of several modules to its
 * starting point. Each case pairs a step that dirties one state with a check for traces of it, and
 * the loop runs the pair between two resets. A new kind of process-wide state is covered only once
 * it has a row here.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <functional>
#include <string>

#include "core/config/ConfigDev.h"
#include "core/data/LocalData.h"
#include "core/events/DispathMethod.h"
#include "core/schedule/NetworkTime.h"
#include "core/schedule/SystemTime.h"
#include "core/schedule/Timer.h"
#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "tests/fakes/TempFolder.h"

namespace {

// One state left behind by a test, and how the next test would see it.
struct LeftBehind {
  const char* state;
  std::function<void()> dirty;
  // Called both before and after the second reset, so it must not clear the state it looks at, or
  // the second call would prove nothing.
  std::function<bool()> clean;
};

TEST(ProcessReset, TheOneResetClearsEveryStateATestCanLeaveBehind) {
  fakes::TempFolder folder;
  int heard = 0;
  const LeftBehind cases[] = {
      {"dispatcher handlers",
       [&] {
         DispathMethod::registerEvent("ResetProbe",
                                      DispathMethod::MethodDelgate::keyed("probe", [&](std::any) { ++heard; }));
       },
       [&] {
         // The check before the reset has already raised the counter to 1, so it starts again from
         // zero.
         heard = 0;
         DispathMethod::dispathEvent("ResetProbe", std::any{});
         return heard == 0;
       }},
      {"local data cache", [] { LocalData::SetInt("reset-probe", 3); },
       [] { return LocalData::GetInt("reset-probe", 0) == 0; }},
      {"timers", [] { Timer::StartTimer(10, [] {}); }, [] { return Timer::Count() == 0; }},
      {"utility environment", [] { utilityEnv().persistentDataPath = "elsewhere"; },
       [] { return utilityEnv().persistentDataPath != "elsewhere"; }},
      {"developer switches file",
       [&] {
         std::ofstream(folder.path() / "ConfigDev.json") << R"({"isShowDebugBtn": true})";
         // The file still exists at the last check, so a reset that dropped the loaded switches
         // but kept this path would read true again.
         ConfigDev::SetAssetFile(folder.path() / "ConfigDev.json");
         (void)ConfigDev::i();
       },
       [] { return !ConfigDev::i().isShowDebugBtn; }},
      {"server clock", [] { NetworkTime::isServerTime = true; }, [] { return !NetworkTime::isServerTime; }},
      {"system clock", [] { SystemTime::setTime(1000); }, [] { return !SystemTime::isApplyInfo(); }},
  };
  for (const LeftBehind& c : cases) {
    SCOPED_TRACE(c.state);
    engine::reset();
    c.dirty();
    // Without this, a dirty step that no longer had an effect would let its case pass untested.
    ASSERT_FALSE(c.clean()) << "the case must leave something behind";
    engine::reset();
    EXPECT_TRUE(c.clean());
  }
}

}  // namespace
