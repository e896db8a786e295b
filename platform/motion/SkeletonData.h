#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace motion {

// A named moment inside an animation ("hit", "spawn") that the player reports when reached.
struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;
  bool loop = false;                  // how the asset means it to be played; the caller decides
  std::vector<SkeletonEvent> events;  // by time
};

// What the skeleton stand-in knows of a skeletal-animation asset: its animations with their
// lengths and events, and its skins. There are no bones: the renderer draws a placeholder.
struct SkeletonData {
  std::string name;
  std::vector<SkeletonAnimation> animations;
  std::vector<std::string> skins;  // the first is the default skin

  const SkeletonAnimation* findAnimation(std::string_view animation) const;
  bool hasSkin(std::string_view skin) const;
};

// Reads {"name": "...", "skins": ["default", ...],
//        "animations": [{"name": "idle", "duration": 1.2, "loop": true, "events": [{"name": "hit", "time": 0.4}]}]}
// or the short form with animations and events keyed by name:
//        "animations": {"idle": {"duration": 1.2, "events": {"hit": 0.4}}}.
// Durations and event times must be finite and not negative; events past the end are moved
// to the end. Returns nothing and sets *error on bad input.
std::optional<SkeletonData> skeletonFromJson(const nlohmann::json& json, std::string* error = nullptr);

}  // namespace motion
