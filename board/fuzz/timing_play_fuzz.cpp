// Serves arbitrary bytes as the board's speed and time assets and plays shipped level 1 on them with the
// automatic player: a damaged timing asset must neither crash the board nor keep a level from ending.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/fuzz/FuzzPlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Slow timings (a fall of 10 s a cell) keep a board busy for minutes: only an endless cascade is a finding.
  boardfuzz::playLevel({{"ConfigSpeed", text}, {"ConfigTime", text}}, 0);
  return 0;
}
