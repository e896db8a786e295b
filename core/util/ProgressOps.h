/*
 * Declares stateless helpers that work only on their arguments. The threshold lists must be
 * ascending, because the searches stop at the first entry above the value, while step dictionaries
 * are read in insertion order.
 */
#pragma once

#include <vector>

#include "core/util/OrderedDict.h"

// Step lists and progress buckets over ascending thresholds. Shared by both libraries.
struct ProgressOps {
  static std::vector<int> ChangeList(const std::vector<int>& ascending, int length);
  static std::vector<int> ChangeList2(const OrderedDict<int, int>& steps, int length);
  static int AcrossStep(int start, int end, const OrderedDict<int, int>& steps);
  static std::vector<int> ChangeList3(const OrderedDict<int, int>& steps, const OrderedDict<int, int>& extra,
                                      int length);
  static int GetIndexByList(const std::vector<int>& thresholds, int value);
  static float GetProgressByList(const std::vector<int>& thresholds, float value);
  static std::vector<float> CountDistribute(int count);
  // Gives a bucket index, not a truth value: progress 0.6 with count 5 is in bucket 2.
  static int IsProgressDistribute(float progress, int count);
  static bool IsProgressDifferent(float progress1, float progress2, int count);
  static bool IsProgressDifferentInc(float progress1, float progress2, int count);
};
