#include "board/cells/RemoveSound.h"

#include <algorithm>

#include "board/data/TextSplit.h"

std::string removeSoundFor(const std::string& soundEffect, int mBlood, int comboNum) {
  std::vector<std::string> entries = board::splitText(soundEffect, ';');
  std::string sound;
  if (entries.size() == 1) {
    sound = entries[0];
  } else if (mBlood >= 0 && static_cast<std::size_t>(mBlood) < entries.size()) {
    sound = entries[static_cast<std::size_t>(mBlood)];
  }
  if (sound.size() == 8 && sound.rfind("remove_", 0) == 0 && sound[7] >= '0' && sound[7] <= '6') {
    int step = std::clamp(std::min(comboNum, 6) - 1, 0, 6);
    sound = "remove_" + std::to_string(step);
  }
  return sound;
}
