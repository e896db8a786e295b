/*
 * Picks indices and keys by weight, using draws from utilityEnv(). Plain weights are first turned
 * into cumulative fractions, and the choice is the first entry strictly above the draw. Each
 * choice consumes one draw, and index 0 or the first key is the fallback when no entry lies above
 * it.
 */
#include "core/util/RandomOps.h"

namespace {

int firstIndexAbove(const std::vector<float>& values, float draw) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] > draw) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

bool RandomOps::RandomSucceed(float percent) {
  return utilityEnv().rangeFloat(0, 100) <= percent;
}

float RandomOps::RandomSwing(float target, float swing) {
  // A swing of 0 returns without consuming a draw.
  return swing == 0 ? target : target + utilityEnv().rangeFloat(-swing, swing);
}

std::vector<float> RandomOps::ListIntToProgress(const std::vector<int>& weights) {
  // The sums are long long so that large weights do not overflow int.
  long long total = 0;
  for (int w : weights) total += w;
  std::vector<float> cumulative;
  long long sum = 0;
  for (int w : weights) {
    sum += w;
    // Weights {1, 3} become {0.25, 1}; a total of 0 gives zeros instead of a division by zero.
    cumulative.push_back(total != 0 ? static_cast<float>(sum) / static_cast<float>(total) : 0);
  }
  return cumulative;
}

int RandomOps::RandomIndexByProgress(const std::vector<float>& cumulative) {
  return firstIndexAbove(cumulative, utilityEnv().rangeFloat(0, 1));
}

int RandomOps::RandomIndexByWeight2(const std::vector<int>& weights) {
  return RandomIndexByProgress(ListIntToProgress(weights));
}

// Takes thresholds that are already cumulative, not weights: {10, 40} with a draw of 15 gives
// index 1.
int RandomOps::RandomIndexByWeight(const std::vector<int>& thresholds) {
  if (thresholds.empty()) return 0;
  const std::vector<float> values(thresholds.begin(), thresholds.end());
  return firstIndexAbove(values, utilityEnv().rangeFloat(0, values.back()));
}

int RandomOps::keyByCumulativeWeight(const OrderedDict<int, int>& weights) {
  if (weights.empty()) return 0;
  std::vector<int> values;
  for (const auto& entry : weights) values.push_back(entry.second);
  const auto cumulative = ListIntToProgress(values);
  const float draw = utilityEnv().rangeFloat(0, cumulative.back());
  for (std::size_t i = 0; i < cumulative.size(); ++i) {
    // cumulative was built in the dictionary's entry order, so position i names the same entry in
    // both.
    if (cumulative[i] > draw) return (weights.begin() + static_cast<std::ptrdiff_t>(i))->first;
  }
  return weights.begin()->first;
}
