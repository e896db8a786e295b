#include "board/cells/ClearAnimations.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "board/data/BoardAssets.h"

namespace board {

namespace {

std::optional<nlohmann::json> timings() {
  std::optional<std::string> text = loadBoardText("BoardAnimations");
  if (!text) return std::nullopt;
  nlohmann::json table = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!table.is_object()) return std::nullopt;
  return table;
}

float positiveOr(const nlohmann::json& value) {
  if (!value.is_number()) return kFallbackAnimationSeconds;
  const float seconds = value.get<float>();
  return seconds > 0 ? seconds : kFallbackAnimationSeconds;
}

}  // namespace

float clipSeconds(std::string_view clip) {
  std::optional<nlohmann::json> table = timings();
  if (!table) return kFallbackAnimationSeconds;
  const nlohmann::json& clips = (*table)["clips"];
  if (!clips.is_object() || !clips.contains(std::string(clip))) return kFallbackAnimationSeconds;
  const nlohmann::json& entry = clips[std::string(clip)];
  return positiveOr(entry.is_object() ? entry.value("length", nlohmann::json()) : entry);
}

float skeletonSeconds(std::string_view skeleton, std::string_view track) {
  std::optional<nlohmann::json> table = timings();
  if (!table) return kFallbackAnimationSeconds;
  const nlohmann::json& skeletons = (*table)["skeletons"];
  if (!skeletons.is_object() || !skeletons.contains(std::string(skeleton))) return kFallbackAnimationSeconds;
  const nlohmann::json& tracks = skeletons[std::string(skeleton)];
  if (!tracks.is_object() || !tracks.contains(std::string(track))) return kFallbackAnimationSeconds;
  const nlohmann::json& entry = tracks[std::string(track)];
  return positiveOr(entry.is_object() ? entry.value("duration", nlohmann::json()) : entry);
}

}  // namespace board
