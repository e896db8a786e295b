/*
 * Expands step tables into lists indexed by position, and maps values to buckets or fractions over
 * ascending thresholds. The two list builders that take a dictionary emit one entry per step in
 * insertion order, then pad to the wanted length. The bucket comparisons all go through the evenly
 * spaced marks of CountDistribute. Nothing is kept between calls.
 */
#include "core/util/ProgressOps.h"

namespace {

// A list already longer than length comes back uncut.
std::vector<int> paddedWith(std::vector<int> values, int last, int length) {
  while (static_cast<int>(values.size()) < length) values.push_back(last);
  return values;
}

}  // namespace

std::vector<int> ProgressOps::ChangeList(const std::vector<int>& ascending, int length) {
  std::vector<int> result;
  if (ascending.empty() || length <= 0) return result;
  std::size_t p = 0;
  for (int j = 0; j < length; ++j) {
    // Moves on by at most one entry per position, which suits strictly ascending entries from 0
    // up: {2, 5} with length 7 gives 2 2 2 5 5 5 5.
    if (p < ascending.size() && ascending[p] < j) ++p;
    result.push_back(p < ascending.size() ? ascending[p] : ascending.back());
  }
  return result;
}

std::vector<int> ProgressOps::ChangeList2(const OrderedDict<int, int>& steps, int length) {
  std::vector<int> result;
  for (const auto& [key, value] : steps) result.push_back(key - value);
  const int last = result.empty() ? 0 : result.back();
  return paddedWith(std::move(result), last, length);
}

int ProgressOps::AcrossStep(int start, int end, const OrderedDict<int, int>& steps) {
  if (start >= end) return 0;
  int sum = 0;
  for (const auto& [key, value] : steps) {
    // start is excluded and end included, so adjoining ranges do not count a step twice.
    if (key > start && key <= end) sum += value;
  }
  return sum;
}

std::vector<int> ProgressOps::ChangeList3(const OrderedDict<int, int>& steps, const OrderedDict<int, int>& extra,
                                          int length) {
  std::vector<int> result;
  int last = 0;
  for (const auto& [key, value] : steps) {
    // last is kept without the extra sum, and the padding repeats it. Step 10:3 with extra 8:2
    // gives the entry 7 + 2 = 9, then padding of 7.
    last = key - value;
    result.push_back(last + AcrossStep(value, key, extra));
  }
  return paddedWith(std::move(result), last, length);
}

int ProgressOps::GetIndexByList(const std::vector<int>& thresholds, int value) {
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    // A value equal to a threshold belongs to that threshold; one below the first gives -1.
    if (thresholds[i] > value) return static_cast<int>(i) - 1;
  }
  return static_cast<int>(thresholds.size()) - 1;
}

float ProgressOps::GetProgressByList(const std::vector<int>& t, float value) {
  if (t.empty()) return 0;
  if (value >= static_cast<float>(t.back())) return 1;
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (static_cast<float>(t[k]) > value) {
      // Each interval gets an equal share whatever its width: {0, 10, 30} with value 20 is halfway
      // through the second of two, so (1 + 0.5) / 2 = 0.75.
      const float within = (value - static_cast<float>(t[k - 1])) / static_cast<float>(t[k] - t[k - 1]);
      return (static_cast<float>(k - 1) + within) / static_cast<float>(t.size() - 1);
    }
  }
  // A single threshold above the value has no interval, so the loop is skipped.
  return 0;
}

std::vector<float> ProgressOps::CountDistribute(int count) {
  std::vector<float> marks{0};
  // A count of 5 gives 0, 0.25, 0.5, 0.75, 1. Below 2 the loop does not run, so count - 1 is never
  // a zero divisor.
  for (int i = 1; i < count; ++i) marks.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
  return marks;
}

int ProgressOps::IsProgressDistribute(float progress, int count) {
  const auto marks = CountDistribute(count);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] > progress) return static_cast<int>(i) - 1;
  }
  return count - 1;
}

bool ProgressOps::IsProgressDifferent(float progress1, float progress2, int count) {
  return IsProgressDistribute(progress1, count) != IsProgressDistribute(progress2, count);
}

bool ProgressOps::IsProgressDifferentInc(float progress1, float progress2, int count) {
  return IsProgressDifferent(progress1, progress2, count) && progress1 < progress2;
}
