#include "filler/Arithmetic.h"
#include "filler/Steps.h"
#include "filler/generator/StepTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using filler::driver::kSteps;
constexpr std::int32_t kSaturated = std::numeric_limits<std::int32_t>::max();

TEST(FillerSteps, KeepTheRangesAndCounts) {
  int zeroC = 0, zeroA = 0, zeroB = 0, divisions = 0, subtractions = 0, subtractionsWithC = 0, saturated = 0;
  std::int64_t largestProduct = 0;
  std::set<int> classes;
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const filler::driver::Step& s = kSteps[i];
    EXPECT_TRUE(s.a >= 0 && s.a <= 998) << "step " << i + 1;
    EXPECT_TRUE(s.b >= 0 && s.b <= 999) << "step " << i + 1;
    EXPECT_TRUE(s.c >= 0 && s.c <= 500) << "step " << i + 1;
    EXPECT_TRUE(s.classIndex >= 0 && s.classIndex < filler::kDrivenClassCount) << "step " << i + 1;
    classes.insert(s.classIndex);
    largestProduct = std::max<std::int64_t>(largestProduct, std::int64_t{s.a} * s.b);
    zeroC += s.c == 0;
    zeroA += s.a == 0;
    zeroB += s.b == 0;
    const std::int32_t x = s.a * s.b;  // in range: the products stay below 971,209
    if (s.c != 0 && x > s.c) {
      ++divisions;
    } else {
      ++subtractions;
      subtractionsWithC += s.c != 0;
    }
    saturated += filler::combined(s.a, s.b, s.c) == kSaturated;
  }
  EXPECT_EQ(kSteps.size(), 1000u);
  EXPECT_EQ(zeroC, 509);
  EXPECT_EQ(zeroA, 3);
  EXPECT_EQ(zeroB, 2);
  EXPECT_LE(largestProduct, 971208);
  EXPECT_EQ(divisions, 487);
  EXPECT_EQ(subtractions, 513);
  EXPECT_EQ(subtractionsWithC, 4);
  EXPECT_EQ(saturated, 446);
  EXPECT_EQ(classes.size(), static_cast<std::size_t>(filler::kDrivenClassCount)) << "a driven class is called twice";
}

TEST(FillerSteps, FixedRows) {
  const struct {
    int step;
    std::int32_t a, b, c, result;
  } rows[] = {
      {1, 652, 706, 86, 89987478},   {2, 861, 65, 0, 2147483647}, {4, 79, 70, 479, 380},
      {93, 119, 0, 179, 100659},     {416, 5, 51, 316, 11689},    {505, 860, 0, 0, 0},
      {1000, 57, 212, 0, 458744959},
  };
  for (const auto& row : rows) {
    const filler::driver::Step& s = kSteps[static_cast<std::size_t>(row.step - 1)];
    EXPECT_EQ(s.a, row.a) << "step " << row.step;
    EXPECT_EQ(s.b, row.b) << "step " << row.step;
    EXPECT_EQ(s.c, row.c) << "step " << row.step;
    EXPECT_EQ(filler::combined(s.a, s.b, s.c), row.result) << "step " << row.step;
  }
}

// The table is built to its counts, not found by luck: every seed gives a table that keeps every rule.
TEST(FillerStepBuilder, EverySeedKeepsTheRules) {
  for (std::uint64_t seed : {0ULL, 1ULL, 42ULL, 0x9e3779b97f4a7c15ULL, ~0ULL}) {
    const std::vector<std::string> problems = filler::gen::checkSteps(filler::gen::buildSteps(seed));
    EXPECT_TRUE(problems.empty()) << "seed " << seed << ": " << (problems.empty() ? "" : problems.front());
  }
}

// The generator refuses to write a table that breaks a rule, so the check has to see each kind of break.
TEST(FillerStepBuilder, CheckReportsEachBrokenRule) {
  using Steps = std::vector<filler::gen::Step>;
  const struct {
    const char* what;
    std::function<void(Steps&)> breakIt;
    const char* reported;
  } cases[] = {
      {"a fixed row moved", [](Steps& s) { std::swap(s[92], s[93]); }, "step 93 differs"},
      {"a out of range", [](Steps& s) { s[1].a = 999; }, "outside its range"},
      {"c negative", [](Steps& s) { s[1].c = -1; }, "outside its range"},
      {"a class called twice", [](Steps& s) { s[5].classIndex = s[6].classIndex; }, "called twice"},
      {"a spare class called", [](Steps& s) { s[5].classIndex = 1000; }, "not a driven class"},
      {"one c = 0 fewer", [](Steps& s) { s[999].c = 1; }, "steps with c = 0"},
      {"a step missing", [](Steps& s) { s.pop_back(); }, "999 steps"},
  };
  for (const auto& t : cases) {
    Steps steps = filler::gen::buildSteps(7);
    t.breakIt(steps);
    const std::vector<std::string> problems = filler::gen::checkSteps(steps);
    const bool seen = std::any_of(problems.begin(), problems.end(),
                                  [&t](const std::string& p) { return p.find(t.reported) != std::string::npos; });
    EXPECT_TRUE(seen) << t.what;
  }
}

}  // namespace
