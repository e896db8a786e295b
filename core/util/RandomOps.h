#pragma once

#include <vector>

#include "core/util/OrderedDict.h"
#include "core/util/UtilityEnv.h"

// Weighted and uniform random choice through the engine's random source (utilityEnv()). An empty
// list or dictionary gives the default value rather than reading outside it. Shared by both libraries.
struct RandomOps {
  static bool RandomSucceed(float percent);
  static float RandomSwing(float target, float swing);
  static std::vector<float> ListIntToProgress(const std::vector<int>& weights);
  static int RandomIndexByProgress(const std::vector<float>& cumulative);
  static int RandomIndexByWeight2(const std::vector<int>& weights);
  static int RandomIndexByWeight(const std::vector<int>& thresholds);

  template <class Key, class Value>
  static Value RandomDicValue(const OrderedDict<Key, Value>& dict) {
    if (dict.empty()) return Value{};
    return (dict.begin() + drawIndex(dict.size()))->second;
  }
  template <class T>
  static T RandomItemByList(const std::vector<T>& list) {
    return list.empty() ? T{} : list[drawIndex(list.size())];
  }
  template <class T>
  static std::vector<T> RandomDisturbList(const std::vector<T>& list) {
    return drawDistinct(list, list.size());
  }
  template <class T>
  static std::vector<T> RandomListByList(const std::vector<T>& list, int count) {
    if (count >= static_cast<int>(list.size())) return list;
    return drawDistinct(list, count > 0 ? static_cast<std::size_t>(count) : 0);
  }

 protected:
  static std::size_t drawIndex(std::size_t count) {
    return static_cast<std::size_t>(utilityEnv().rangeInt(0, static_cast<int>(count)));
  }
  // The key at the first cumulative fraction above a draw in [0, last fraction]; the first key when none is.
  static int keyByCumulativeWeight(const OrderedDict<int, int>& weights);

  template <class T>
  static std::vector<T> drawDistinct(std::vector<T> remaining, std::size_t count) {
    std::vector<T> drawn;
    drawn.reserve(count);
    while (drawn.size() < count && !remaining.empty()) {
      const auto at = remaining.begin() + static_cast<std::ptrdiff_t>(drawIndex(remaining.size()));
      drawn.push_back(std::move(*at));
      remaining.erase(at);
    }
    return drawn;
  }
};
