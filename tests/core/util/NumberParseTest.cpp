/*
 * Runs parseInteger over a table of texts and bounds: both bounds are inclusive, outer spaces and
 * a plus sign are accepted, and a run of nines too long for 64 bits gives nullopt.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/util/NumberParse.h"

namespace {

TEST(NumberParse, AnIntegerOutsideTheRangeIsNoNumber) {
  struct Case {
    const char* text;
    std::int64_t min, max;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"0", 1, 999, std::nullopt},
      {"5", 10, 20, std::nullopt},
      {"21", 10, 20, std::nullopt},
      {"-3", -2, 5, std::nullopt},
      {"-2", -2, 5, -2},
      {"10", 10, 20, 10},
      {" 20 ", 10, 20, 20},
      {"+7", 1, 9, 7},
      {"99999999999999999999", 0, 9, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseInteger(c.text, c.min, c.max), c.value) << c.text;
}

}  // namespace
