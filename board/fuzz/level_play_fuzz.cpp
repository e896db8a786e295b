// Loads arbitrary bytes as a level file through the real level start and, when the level is accepted, plays it
// with the automatic player: no crash, no sanitizer report, and no level that neither ends nor settles.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/fuzz/FuzzPlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // On the shipped timings no board is busy for 40 s of game time at a stretch.
  boardfuzz::playLevel({{"level900", std::string(reinterpret_cast<const char*>(data), size)}}, 2400);
  return 0;
}
