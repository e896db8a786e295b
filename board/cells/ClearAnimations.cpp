#include "board/cells/ClearAnimations.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "board/data/BoardAssets.h"

namespace board {

namespace {

// The clear pipeline asks for lengths many times a frame: the asset is parsed once per asset source.
const std::optional<nlohmann::json>& timings() {
  static std::optional<nlohmann::json> table;
  static int readFor = -1;
  if (readFor == assetSourceGeneration()) return table;
  readFor = assetSourceGeneration();
  table.reset();
  std::optional<std::string> text = loadBoardText("BoardAnimations");
  if (!text) return table;
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) table = std::move(parsed);
  return table;
}

float positiveOr(const nlohmann::json& value) {
  if (!value.is_number()) return kFallbackAnimationSeconds;
  const float seconds = value.get<float>();
  return seconds > 0 ? seconds : kFallbackAnimationSeconds;
}

}  // namespace

float clipSeconds(std::string_view clip) {
  const std::optional<nlohmann::json>& table = timings();
  if (!table || !table->contains("clips")) return kFallbackAnimationSeconds;
  const nlohmann::json& clips = table->at("clips");
  if (!clips.is_object() || !clips.contains(std::string(clip))) return kFallbackAnimationSeconds;
  const nlohmann::json& entry = clips.at(std::string(clip));
  return positiveOr(entry.is_object() ? entry.value("length", nlohmann::json()) : entry);
}

float skeletonSeconds(std::string_view skeleton, std::string_view track) {
  const std::optional<nlohmann::json>& table = timings();
  if (!table || !table->contains("skeletons")) return kFallbackAnimationSeconds;
  const nlohmann::json& skeletons = table->at("skeletons");
  if (!skeletons.is_object() || !skeletons.contains(std::string(skeleton))) return kFallbackAnimationSeconds;
  const nlohmann::json& tracks = skeletons.at(std::string(skeleton));
  if (!tracks.is_object() || !tracks.contains(std::string(track))) return kFallbackAnimationSeconds;
  const nlohmann::json& entry = tracks.at(std::string(track));
  return positiveOr(entry.is_object() ? entry.value("duration", nlohmann::json()) : entry);
}

}  // namespace board
