#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// The 32-bit Mersenne twister, value for value std::mt19937: the same seeding, sequence and discard. Its state
// refresh selects the twist constant by a mask where the standard library branches on a random bit, a
// mispredicted branch for every other word of the state.
class MersenneTwister32 {
 public:
  explicit MersenneTwister32(std::uint32_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kWords; ++i)
      state_[i] = kSeedMultiplier * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }

  std::uint32_t operator()() {
    if (next_ >= kWords) refresh();
    std::uint32_t z = state_[next_++];
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    z ^= z >> 18;
    return z;
  }

  // Moves on as count values would, refreshing the state only.
  void discard(unsigned long long count) {
    while (count > kWords - next_) {
      count -= kWords - next_;
      refresh();
    }
    next_ += static_cast<std::size_t>(count);
  }

 private:
  static constexpr std::size_t kWords = 624;
  static constexpr std::size_t kShift = 397;
  static constexpr std::uint32_t kMatrix = 0x9908b0dfu;
  static constexpr std::uint32_t kUpper = 0x80000000u;
  static constexpr std::uint32_t kLower = ~kUpper;
  static constexpr std::uint32_t kSeedMultiplier = 1812433253u;

  static std::uint32_t twist(std::uint32_t word, std::uint32_t nextWord, std::uint32_t far) {
    const std::uint32_t y = (word & kUpper) | (nextWord & kLower);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrix);
  }

  void refresh() {
    std::size_t k = 0;
    for (; k < kWords - kShift; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift]);
    for (; k < kWords - 1; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift - kWords]);
    state_[kWords - 1] = twist(state_[kWords - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
  }

  std::array<std::uint32_t, kWords> state_{};
  std::size_t next_ = kWords;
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

  MersenneTwister32 engine_;
};

}  // namespace board
