#include "platform/engine/Random.h"

#include <random>

#include "platform/engine/MersenneTwister.h"

namespace engine::random {
namespace {

MersenneTwister64& source() {
  static MersenneTwister64 engine{0};
  return engine;
}

}  // namespace

void seed(std::uint64_t value) {
  source().seed(value);
}

int range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<long long> pick(min, static_cast<long long>(max) - 1);
  return static_cast<int>(pick(source()));
}

void skipCoinFlips(std::uint64_t count) {
  // range(0, 2) over a 64-bit source takes exactly one value: a range of a power of two never rejects.
  source().discard(count);
}

float value() {
  // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(source()() >> 40) / static_cast<float>(kSteps);
}

float range(float min, float max) {
  return min + (max - min) * value();
}

}  // namespace engine::random
