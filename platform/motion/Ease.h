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

// Eased progress for t in 0..1; t outside that range is clamped first.
float applyEase(Ease ease, float t);

// Names as written in data files: "Linear", "InQuad", "OutBack", ...
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace motion
