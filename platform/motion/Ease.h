#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace motion {

// The standard easing family. Every ease maps 0 to exactly 0 and 1 to exactly 1.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets when none is set: a gentle deceleration that reads well for UI moves.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace detail {
// The ease's formula for t strictly between 0 and 1.
float evaluateEase(Ease ease, float t);
inline float outQuad(float t) {
  return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace detail

// Eased progress for t in 0..1; t outside that range is clamped first. The end points are pinned, so that a
// finished tween lands exactly on its target whatever rounding the formula would leave. Inline with the default
// ease: most tweens ease by it, every frame.
inline float applyEase(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::OutQuad) return detail::outQuad(t);
  return detail::evaluateEase(ease, t);
}

// Names as written in data files: "Linear", "InQuad", "OutBack", ...
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace motion
