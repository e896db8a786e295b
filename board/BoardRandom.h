#pragma once

#include <cstdint>
#include <random>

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

class SeededRandom final : public BoardRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace board
