/*
 * Checks that ConfigDev::Parse keeps the default of 200 and logs one error for a number too large
 * for the field or a fraction such as 2.5, while -7 is taken as given.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigDev.h"
#include "platform/engine/Log.h"

namespace {

TEST(ConfigDevRange, ANumberTheFieldCannotHoldKeepsTheDefault) {
  for (const char* count : {"99999999999", "-99999999999", "18446744073709551615", "2.5"}) {
    engine::LogCapture log;
    const ConfigDev config =
        ConfigDev::Parse(std::string(R"({"releaseLevelCount": )") + count + "}", "the test's text");
    EXPECT_EQ(config.releaseLevelCount, 200) << count;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << count;
  }
  EXPECT_EQ(ConfigDev::Parse(R"({"releaseLevelCount": -7})", "the test's text").releaseLevelCount, -7);
}

}  // namespace
