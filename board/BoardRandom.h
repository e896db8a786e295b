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
