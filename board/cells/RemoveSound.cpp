#include "board/cells/RemoveSound.h"

#include <algorithm>
#include <string_view>

namespace {

// The index-th piece of the text cut at every ';' (empty pieces count), or nothing past the last one. Read in
// place: a removal asks for its sound every time.
std::string_view entryAt(std::string_view text, std::size_t index) {
  std::size_t start = 0;
  for (; index > 0; --index) {
    const std::size_t at = text.find(';', start);
    if (at == std::string_view::npos) return {};
    start = at + 1;
  }
  const std::size_t end = text.find(';', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

std::string removeSoundFor(const std::string& soundEffect, int mBlood, int comboNum) {
  const std::string_view text = soundEffect;
  const std::size_t entries = static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
  std::string_view sound;
  if (entries == 1) {
    sound = text;
  } else if (mBlood >= 0 && static_cast<std::size_t>(mBlood) < entries) {
    sound = entryAt(text, static_cast<std::size_t>(mBlood));
  }
  if (sound.size() == 8 && sound.substr(0, 7) == "remove_" && sound[7] >= '0' && sound[7] <= '6') {
    int step = std::clamp(std::min(comboNum, 6) - 1, 0, 6);
    return "remove_" + std::to_string(step);
  }
  return std::string(sound);
}
