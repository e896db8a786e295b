#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The driver's table of steps: which driven class each step calls and with which three constants.
namespace filler::gen {

inline constexpr int kClassCount = 1552;
inline constexpr int kDrivenClassCount = 1000;  // classes 0 .. 999; the driver calls each exactly once
inline constexpr int kStepCount = 1000;

struct Step {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  int classIndex = 0;  // 0 .. kDrivenClassCount - 1
};

// The table for a seed, drawn with a generator of our own so every standard library gives the same table.
// Each step's category is chosen first, so the counts checkSteps asks for come out exact; the fixed rows are
// pinned. Index n − 1 holds step n.
std::vector<Step> buildSteps(std::uint64_t seed);

// Every rule the table must keep: ranges, counts, saturated results, the fixed rows and one call of each
// driven class. Empty when it keeps them all; otherwise one line per broken rule.
std::vector<std::string> checkSteps(const std::vector<Step>& steps);

}  // namespace filler::gen
