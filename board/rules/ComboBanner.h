#pragma once

#include <optional>
#include <string>

// The banner shown after a cascade: its name is also the name of its animation and its sound.
namespace board {

constexpr int kMaxComboNum = 6;
constexpr int kWinBannerCombo = -1;  // the win announcement

// The banner for `comboNum` match groups since the last move, limited to `maxComboNum`; nothing below 3.
std::optional<std::string> comboBannerName(int comboNum, int maxComboNum = kMaxComboNum);

}  // namespace board
