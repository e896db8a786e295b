#pragma once

#include <cstdint>

// The engine's one random source. Seed it for reproducible runs and tests.
namespace engine::random {

void seed(std::uint64_t value);
// An integer in [min, max): the top is excluded; min itself when max <= min.
int range(int min, int max);
// Moves the source on as count draws of range(0, 2) would (each takes one value of the source), without
// making them: far cheaper when the values are not needed.
void skipCoinFlips(std::uint64_t count);
// A float between min and max, both ends included.
float range(float min, float max);
// A float in [0, 1], both ends included.
float value();

}  // namespace engine::random
