#pragma once

#include <cstdint>

#include "platform/engine/MersenneTwister.h"

// The board's random draws. Range follows the engine's integer rule: the top is excluded, and
// a top at or below the bottom gives the bottom.
namespace board {

class BoardRandom {
 public:
  virtual ~BoardRandom() = default;
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Makes count draws of Range(0, 2) whose values are not needed (a standing piece's side); a source may
  // move on without making them.
  virtual void skipSides(int count) {
    for (int i = 0; i < count; ++i) Range(0, 2);
  }
};

// A Mersenne twister (std::mt19937) scaled into the range by the multiply-and-reject method (Lemire 2019),
// the one the standard library of our toolchain uses for uniform_int_distribution over a 32-bit engine, so
// that a seed gives the same values whatever the library does. Written out because it is on every refill and
// every fall: the draw needs no distribution object, and the rare rejection test stays out of the way.
class SeededRandom final : public BoardRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
    std::uint64_t product = std::uint64_t{next()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
      // Values below 2^32 mod span would come up once too often: they are drawn again.
      const std::uint32_t threshold = (0u - span) % span;
      while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{next()} * span;
    }
    return static_cast<int>(static_cast<std::uint32_t>(minInclusive) + static_cast<std::uint32_t>(product >> 32));
  }
  // A side draw over two values never rejects (2^32 is even): one engine step each.
  void skipSides(int count) override {
    if (count > 0) engine_.discard(static_cast<unsigned long long>(count));
  }

 private:
  std::uint32_t next() { return engine_(); }

  engine::MersenneTwister32 engine_;
};

}  // namespace board
