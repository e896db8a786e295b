/*
 * Counts taps against an optional threshold; the debug switch is tested first, so it outranks
 * developerBuild.
 */
#include "sdk/ui/HiddenTapCounter.h"

bool HiddenTapCounter::tap() {
  ++count_;
  if (!threshold_ || count_ <= *threshold_) return false;
  count_ = 0;
  return true;
}

std::optional<int> developerPanelThreshold(bool debugSwitch, bool developerBuild) {
  if (debugSwitch) return 5;
  if (developerBuild) return 50;
  return std::nullopt;
}
