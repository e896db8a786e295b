/*
 * Computes the easing curves and maps eases to and from their names. applyEase() handles the end
 * points and the default ease itself and calls evaluateEase() for the rest, so these formulas need
 * not hit 0 and 1 exactly.
 */
#include "platform/motion/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace motion {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back eases overshoot: with this value OutBack peaks at about 1.1.
constexpr float kBack = 1.70158f;
// Larger because InOutBack halves each side, which brings its overshoot back to about 10 percent.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 after the first. For
// t = 0.5 the second applies: t becomes -0.125 / 2.75, giving 0.015625 + 0.75 = 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float detail::evaluateEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return outQuad(t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InExpo:
      // At t = 0 this would give 2^-10, about 0.001, which is why the caller pins the ends.
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
      const float w = u - 2.0f;
      return 0.5f * (w * w * ((kBackInOut + 1.0f) * w + kBackInOut) + 2.0f);
    }
    case Ease::InElastic:
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      // The sine repeats every 0.3 of t while the power of two shrinks the swing. The 0.75 shift
      // starts it at -1, so the ease begins at 0.
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      constexpr float c = 2.0f * kPi / 4.5f;
      // At t = 0.5 the sine is -1 in both formulas, so the halves join at 0.5.
      if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
      return std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
    }
    case Ease::InBounce:
      return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      // Each half squeezes a whole bounce into half the time and height. For t = 0.25 this is (1 -
      // 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  return t;
}

namespace {

// The position in this table is the enum value, because both lookups cast between index and Ease.
// A new ease must take the same place here as in the enum.
constexpr std::array<std::string_view, 22> kNames = {
    "Linear",    "InQuad",     "OutQuad",      "InOutQuad", "InCubic",   "OutCubic",    "InOutCubic", "InSine",
    "OutSine",   "InOutSine",  "InExpo",       "OutExpo",   "InOutExpo", "InBack",      "OutBack",    "InOutBack",
    "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce", "InOutBounce",
};

}  // namespace

std::optional<Ease> easeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace motion
