/*
 * Picks one entry of a ";"-separated sound list by hit points, then swaps a combo sound for the
 * one of the current combo.
 */
#include "board/cells/RemoveSound.h"

#include <algorithm>
#include <string_view>

#include "board/data/TextSplit.h"

std::string removeSoundFor(const std::string& soundEffect, int mBlood, int comboNum) {
  const std::string_view text = soundEffect;
  // Read in place: a removal asks for its sound every time.
  const std::size_t entries = board::pieceCount(text, ';');
  std::string_view sound;
  if (entries == 1) {
    sound = text;
  } else if (mBlood >= 0 && static_cast<std::size_t>(mBlood) < entries) {
    sound = board::pieceAt(text, ';', static_cast<std::size_t>(mBlood));
  }
  if (sound.size() == 8 && sound.substr(0, 7) == "remove_" && sound[7] >= '0' && sound[7] <= '6') {
    // Combo 3 gives step 2, combo 9 gives 5, and combo 0 gives -1, which the clamp lifts to 0.
    int step = std::clamp(std::min(comboNum, 6) - 1, 0, 6);
    return "remove_" + std::to_string(step);
  }
  return std::string(sound);
}
