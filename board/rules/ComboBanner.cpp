/*
 * Clamping comes first, so a combo of 9 still shows the banner for 6, while -1 passes through
 * std::min unchanged.
 */
#include "board/rules/ComboBanner.h"

#include <algorithm>

namespace board {

std::optional<std::string> comboBannerName(int comboNum, int maxComboNum) {
  switch (std::min(comboNum, maxComboNum)) {
    case kWinBannerCombo:
      return "partytime";
    case 3:
      return "juicy";
    case 4:
      return "yummy";
    case 5:
      return "delicious";
    case 6:
      return "fantastic";
    default:
      return std::nullopt;
  }
}

}  // namespace board
