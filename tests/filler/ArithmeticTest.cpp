#include "filler/Arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ThreeArgumentCase {
  const char* what;
  std::int32_t a, b, c;
  std::int32_t expected;
};

TEST(FillerArithmetic, ThreeArgumentMethod) {
  const ThreeArgumentCase cases[] = {
      {"all zero", 0, 0, 0, 0},
      {"one", 1, 1, 0, 3},
      {"two", 2, 1, 0, 12},
      {"product wraps to zero", 65536, 65536, 0, 0},
      {"product wraps to a small value", 3, 1431655767, 0, 78},  // 3 × 1431655767 = 2^32 + 5
      {"product wraps to INT_MIN", 65536, 32768, 0, kMax},
      {"x equal to c subtracts", 3, 5, 15, 0},
      {"x above c divides", 4, 4, 15, 3},
      {"last value below saturation", 26145, 1, 0, 2147470294},
      {"first saturating value", 26146, 1, 0, kMax},
      {"negative first saturating value", -26146, 1, 0, kMax},
      {"negative c divides", 10, 1, -3, 28},        // 10 ÷ −3 = −3
      {"negative c subtracts", -5, 1, -3, 12},      // −5 − (−3) = −2
      {"difference wraps", 65536, 32768, 1, kMax},  // INT_MIN − 1 wraps to INT_MAX
      {"INT_MIN and c = -1 subtract", 65536, 32768, -1, kMax},
      {"INT_MAX divided by -1", kMax, 1, -1, kMax},
      {"INT_MIN minus INT_MIN", kMin, 1, kMin, 0},
  };
  for (const ThreeArgumentCase& t : cases)
    EXPECT_EQ(filler::combined(t.a, t.b, t.c), t.expected) << t.what << ": " << t.a << ", " << t.b << ", " << t.c;
}

TEST(FillerArithmetic, OneArgumentMethod) {
  const struct {
    std::int32_t a;
    std::int32_t expected;
  } cases[] = {
      {0, 0},        {1, 3},         {-1, 3},      {2, 12},      {26145, 2147470294}, {-26145, 2147470294},
      {26146, kMax}, {-26146, kMax}, {kMax, kMax}, {kMin, kMax},
  };
  for (const auto& t : cases) EXPECT_EQ(filler::scaledSquare(t.a), t.expected) << t.a;
}

}  // namespace
