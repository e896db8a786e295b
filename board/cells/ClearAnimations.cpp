#include "board/cells/ClearAnimations.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "board/BoardLog.h"
#include "board/data/BoardAssets.h"
#include "board/data/ConfigAsset.h"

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
  nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
  if (parsed.is_object()) {
    table = std::move(parsed);
  } else {
    logError("configuration asset BoardAnimations is missing or no JSON object; every clip lasts " +
             std::to_string(kFallbackAnimationSeconds) + " s");
  }
  return table;
}

// A length the board can wait for: a damaged one (not finite, or longer than any board animation) would hold
// the clearing, and the level, for ever.
float positiveOr(const nlohmann::json& value) {
  if (!value.is_number()) return kFallbackAnimationSeconds;
  const double seconds = value.get<double>();
  return std::isfinite(seconds) && seconds > 0 && seconds <= kMaxConfigSeconds ? static_cast<float>(seconds)
                                                                               : kFallbackAnimationSeconds;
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
