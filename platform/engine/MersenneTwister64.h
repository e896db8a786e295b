#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// The 64-bit Mersenne Twister, value for value the standard library's std::mt19937_64: the same seeding, the
// same sequence and the same discard. Its state refresh selects the twist constant by a mask where the
// standard library's branches on a random bit (a mispredicted branch for every other word of the state).
namespace engine {

class MersenneTwister64 {
 public:
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

  explicit MersenneTwister64(result_type value = kDefaultSeed) { seed(value); }

  void seed(result_type value) {
    state_[0] = value;
    for (std::size_t i = 1; i < kWords; ++i)
      state_[i] = kSeedMultiplier * (state_[i - 1] ^ (state_[i - 1] >> 62)) + static_cast<result_type>(i);
    next_ = kWords;
  }

  result_type operator()() {
    if (next_ >= kWords) refresh();
    result_type z = state_[next_++];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71d67fffeda60000ULL;
    z ^= (z << 37) & 0xfff7eee000000000ULL;
    z ^= z >> 43;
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
  static constexpr result_type kDefaultSeed = 5489u;
  static constexpr std::size_t kWords = 312;
  static constexpr std::size_t kShift = 156;
  static constexpr result_type kMatrix = 0xb5026f5aa96619e9ULL;
  static constexpr result_type kUpper = ~result_type{0} << 31;
  static constexpr result_type kLower = ~kUpper;
  static constexpr result_type kSeedMultiplier = 6364136223846793005ULL;

  static result_type twist(result_type word, result_type nextWord, result_type far) {
    const result_type y = (word & kUpper) | (nextWord & kLower);
    return far ^ (y >> 1) ^ ((result_type{0} - (y & 1)) & kMatrix);
  }

  void refresh() {
    std::size_t k = 0;
    for (; k < kWords - kShift; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift]);
    for (; k < kWords - 1; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift - kWords]);
    state_[kWords - 1] = twist(state_[kWords - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
  }

  std::array<result_type, kWords> state_{};
  std::size_t next_ = kWords;
};

}  // namespace engine
