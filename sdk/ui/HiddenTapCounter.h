#pragma once

#include <optional>

// The counting rule of a hidden tap area: each tap adds one; the tap that takes the count above the
// threshold answers true and starts the count again from 0. Without a threshold no tap ever answers true
// (the count still runs, so nothing else changes). Plain state, owned by the panel that shows the area.
class HiddenTapCounter {
 public:
  explicit HiddenTapCounter(std::optional<int> threshold) : threshold_(threshold) {}

  bool tap();
  int count() const { return count_; }

 private:
  std::optional<int> threshold_;
  int count_ = 0;
};

// The threshold of a tap area that opens the developer panel: 5 (the 6th tap) while the configuration's
// debug switch is on; 50 (the 51st tap) in a developer build with the switch off; none in a release build
// with the switch off.
std::optional<int> developerPanelThreshold(bool debugSwitch, bool developerBuild);
