#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The Mersenne Twister, value for value the standard library's std::mt19937 and std::mt19937_64: the same
// seeding, the same sequence and the same discard. Its state refresh selects the twist constant by a mask where
// the standard library branches on a random bit (a mispredicted branch for every other word of the state).
// The parameters are the standard engine's, in its order.
//
// On x86-64 processors with AVX2 the refresh twists 256 bits of the state at once (the same words, so the same
// values); elsewhere it goes word by word, as the compiler vectorises it for the base instruction set.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MATCH3_MT_WIDE_REFRESH 1
#else
#define MATCH3_MT_WIDE_REFRESH 0
#endif

#if MATCH3_MT_WIDE_REFRESH
#include <immintrin.h>
#endif

namespace engine {

#if MATCH3_MT_WIDE_REFRESH
namespace detail {
typedef std::uint32_t WideWords32 __attribute__((vector_size(32)));
typedef std::uint64_t WideWords64 __attribute__((vector_size(32)));

inline bool wideTwistAvailable() {
  static const bool available = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return available;
}
}  // namespace detail
#endif

template <class UInt, std::size_t Bits, std::size_t Words, std::size_t Shift, std::size_t MaskBits, UInt Matrix,
          std::size_t TemperU, UInt TemperD, std::size_t TemperS, UInt TemperB, std::size_t TemperT, UInt TemperC,
          std::size_t TemperL, UInt SeedMultiplier>
class MersenneTwisterEngine {
  static_assert(Bits == std::numeric_limits<UInt>::digits, "the word is the whole unsigned type");

 public:
  using result_type = UInt;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

  explicit MersenneTwisterEngine(result_type value = kDefaultSeed) { seed(value); }

  void seed(result_type value) {
    state_[0] = value;
    for (std::size_t i = 1; i < Words; ++i)
      state_[i] = SeedMultiplier * (state_[i - 1] ^ (state_[i - 1] >> (Bits - 2))) + static_cast<result_type>(i);
    next_ = Words;
  }

  result_type operator()() {
    if (next_ >= Words) refresh();
    result_type z = state_[next_++];
    z ^= (z >> TemperU) & TemperD;
    z ^= (z << TemperS) & TemperB;
    z ^= (z << TemperT) & TemperC;
    z ^= z >> TemperL;
    return z;
  }

  // Moves on as count values would, refreshing the state only.
  void discard(unsigned long long count) {
    while (count > Words - next_) {
      count -= Words - next_;
      refresh();
    }
    next_ += static_cast<std::size_t>(count);
  }

 private:
  static constexpr result_type kDefaultSeed = 5489u;
  static constexpr result_type kUpper = ~result_type{0} << MaskBits;
  static constexpr result_type kLower = ~kUpper;

  static result_type twist(result_type word, result_type nextWord, result_type far) {
    const result_type y = (word & kUpper) | (nextWord & kLower);
    return far ^ (y >> 1) ^ ((result_type{0} - (y & 1)) & Matrix);
  }

  void refresh() {
#if MATCH3_MT_WIDE_REFRESH
    if (detail::wideTwistAvailable()) {
      refreshWide();
      return;
    }
#endif
    std::size_t k = 0;
    for (; k < Words - Shift; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + Shift]);
    for (; k < Words - 1; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + Shift - Words]);
    state_[Words - 1] = twist(state_[Words - 1], state_[0], state_[Shift - 1]);
    next_ = 0;
  }

#if MATCH3_MT_WIDE_REFRESH
  static constexpr std::size_t kLanes = 32 / sizeof(result_type);
  static_assert(Shift >= kLanes && Words - Shift >= kLanes, "a block reads only words twisted before it, or none");

  // The words out .. out + kLanes - 1 twisted at once; every word a block reads is read before it is written.
  // The lanes whose lowest bit is set take the twist constant: a blend by that bit moved to the lane's top, one
  // step fewer than a mask made of the bit (and a blend from zero would be turned back into the mask).
  __attribute__((target("avx2"))) static void twistBlock(result_type* out, const result_type* far) {
    using Lanes = std::conditional_t<sizeof(result_type) == 8, detail::WideWords64, detail::WideWords32>;
    Lanes word;
    Lanes nextWord;
    Lanes farWord;
    std::memcpy(&word, out, sizeof word);
    std::memcpy(&nextWord, out + 1, sizeof nextWord);
    std::memcpy(&farWord, far, sizeof farWord);
    const Lanes y = (word & kUpper) | (nextWord & kLower);
    const Lanes lowestBitOnTop = y << (Bits - 1);
    const Lanes even = farWord ^ (y >> 1);
    const Lanes odd = even ^ Matrix;
    Lanes twisted;
    if constexpr (sizeof(result_type) == 8)
      twisted = (Lanes)_mm256_blendv_pd((__m256d)even, (__m256d)odd, (__m256d)lowestBitOnTop);
    else
      twisted = (Lanes)_mm256_blendv_ps((__m256)even, (__m256)odd, (__m256)lowestBitOnTop);
    std::memcpy(out, &twisted, sizeof twisted);
  }

  // Blocks from Begin to End, the far words FarOffset on (either half of the refresh), eight blocks a round, so
  // that the loop's own steps are spread over more words. Laid out in full, the compiler would keep the first
  // half's words in registers for the second half and spill them.
  template <std::size_t Begin, std::size_t End, std::ptrdiff_t FarOffset>
  __attribute__((target("avx2"))) static void twistBlocks(result_type* s) {
    constexpr std::size_t kBlocks = (End - Begin) / kLanes;
#pragma GCC unroll 8
    for (std::size_t b = 0; b < kBlocks; ++b) twistBlock(s + Begin + b * kLanes, s + Begin + b * kLanes + FarOffset);
  }

  // The word-by-word refresh in blocks, each part's remainder word by word.
  __attribute__((target("avx2"))) void refreshWide() {
    constexpr std::size_t kFirstEnd = Words - Shift;  // the words whose far word is not twisted yet
    constexpr std::size_t kFirstBlocksEnd = kFirstEnd / kLanes * kLanes;
    constexpr std::size_t kSecondBlocksEnd = kFirstEnd + (Words - 1 - kFirstEnd) / kLanes * kLanes;
    constexpr auto kFarAhead = static_cast<std::ptrdiff_t>(Shift);
    constexpr auto kFarBehind = static_cast<std::ptrdiff_t>(Shift) - static_cast<std::ptrdiff_t>(Words);
    result_type* s = state_.data();
    twistBlocks<0, kFirstBlocksEnd, kFarAhead>(s);
    for (std::size_t k = kFirstBlocksEnd; k < kFirstEnd; ++k) s[k] = twist(s[k], s[k + 1], s[k + Shift]);
    twistBlocks<kFirstEnd, kSecondBlocksEnd, kFarBehind>(s);
    for (std::size_t k = kSecondBlocksEnd; k < Words - 1; ++k) s[k] = twist(s[k], s[k + 1], s[k + Shift - Words]);
    s[Words - 1] = twist(s[Words - 1], s[0], s[Shift - 1]);
    next_ = 0;
  }
#endif

  std::array<result_type, Words> state_{};
  std::size_t next_ = Words;
};

// std::mt19937's values.
using MersenneTwister32 = MersenneTwisterEngine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                                0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;
// std::mt19937_64's values.
using MersenneTwister64 =
    MersenneTwisterEngine<std::uint64_t, 64, 312, 156, 31, 0xb5026f5aa96619e9ULL, 29, 0x5555555555555555ULL, 17,
                          0x71d67fffeda60000ULL, 37, 0xfff7eee000000000ULL, 43, 6364136223846793005ULL>;

}  // namespace engine
