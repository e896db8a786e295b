#pragma once

#include <string_view>

// How long the removal and hit animations of an occupant run, from the board's animation timing asset
// ("BoardAnimations"). The clear pipeline waits on these instead of on the players, so the busy units
// come back on time with or without a window.
namespace board {

// A legacy clip ("element_clear", "shouji"); kFallbackAnimationSeconds when the asset does not name it.
float clipSeconds(std::string_view clip);
// A track of a skeleton ("gridElimate" / "xiaochu"); the same fallback.
float skeletonSeconds(std::string_view skeleton, std::string_view track);

inline constexpr float kFallbackAnimationSeconds = 0.3f;

}  // namespace board
