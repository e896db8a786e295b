#pragma once

#include <cstdint>
#include <limits>
#include <numbers>

// The one computation behind every method of the filler family; the generated classes only forward to it.
// Every function is defined for every argument: products and differences are taken in 64 bits and wrapped to
// 32-bit two's complement, and the double is clamped into range before it becomes an integer.
namespace filler {

// a × b wrapped to 32 bits.
constexpr std::int32_t wrappedProduct(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b);
}

// x − c wrapped to 32 bits.
constexpr std::int32_t wrappedDifference(std::int32_t x, std::int32_t c) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(x) - c);
}

// Whether the three-argument method divides: c is not 0 and x > c (signed). x > c also rules out
// INT_MIN ÷ −1, the one quotient that does not fit.
constexpr bool takesDivision(std::int32_t x, std::int32_t c) {
  return c != 0 && x > c;
}

// The value that gets squared: x = a × b, then x ÷ c truncated toward zero when takesDivision(x, c), else x − c.
constexpr std::int32_t reduced(std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t x = wrappedProduct(a, b);
  return takesDivision(x, c) ? x / c : wrappedDifference(x, c);
}

// (x × π) × x in double, multiplied in that order, truncated toward zero and saturated: 0 .. 2147483647.
// |x| ≤ 26145 gives the truncated value (26145 gives 2147470294); |x| ≥ 26146 gives 2147483647.
constexpr std::int32_t scaledSquare(std::int32_t x) {
  const double y = (static_cast<double>(x) * std::numbers::pi) * static_cast<double>(x);
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  if (!(y > 0.0)) return 0;
  if (y >= static_cast<double>(top)) return top;
  return static_cast<std::int32_t>(y);
}

// The three-argument method: scaledSquare(reduced(a, b, c)).
constexpr std::int32_t combined(std::int32_t a, std::int32_t b, std::int32_t c) {
  return scaledSquare(reduced(a, b, c));
}

}  // namespace filler
