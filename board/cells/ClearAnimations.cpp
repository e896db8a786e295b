#include "board/cells/ClearAnimations.h"

#include <cmath>
#include <functional>
#include <map>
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

// The answers by name, kept while the asset source stays the same: a clear asks for the same few lengths
// again and again, and a look-up in the parsed table costs strings made for its keys.
class SecondsMemo {
 public:
  template <class Read>
  float get(std::string_view outer, std::string_view inner, Read read) {
    if (generation_ != assetSourceGeneration()) {
      entries_.clear();
      lastInner_ = nullptr;
      generation_ = assetSourceGeneration();
    }
    // Mostly the length asked for last (every removal burst asks the same).
    if (lastInner_ && lastOuter_ == outer && lastInner_->first == inner) return lastInner_->second;
    auto group = entries_.find(outer);
    if (group == entries_.end()) group = entries_.emplace(std::string(outer), Group{}).first;
    auto entry = group->second.find(inner);
    if (entry == group->second.end()) entry = group->second.emplace(std::string(inner), read()).first;
    lastOuter_ = group->first;
    lastInner_ = &*entry;
    return entry->second;
  }

 private:
  using Group = std::map<std::string, float, std::less<>>;
  int generation_ = -1;
  std::map<std::string, Group, std::less<>> entries_;
  // The last answer, by its entries in the tables (a map's entries stay where they are).
  std::string_view lastOuter_;
  const Group::value_type* lastInner_ = nullptr;
};

float readClipSeconds(std::string_view clip) {
  const std::optional<nlohmann::json>& table = timings();
  if (!table || !table->contains("clips")) return kFallbackAnimationSeconds;
  const nlohmann::json& clips = table->at("clips");
  if (!clips.is_object() || !clips.contains(std::string(clip))) return kFallbackAnimationSeconds;
  const nlohmann::json& entry = clips.at(std::string(clip));
  return positiveOr(entry.is_object() ? entry.value("length", nlohmann::json()) : entry);
}

float readSkeletonSeconds(std::string_view skeleton, std::string_view track) {
  const std::optional<nlohmann::json>& table = timings();
  if (!table || !table->contains("skeletons")) return kFallbackAnimationSeconds;
  const nlohmann::json& skeletons = table->at("skeletons");
  if (!skeletons.is_object() || !skeletons.contains(std::string(skeleton))) return kFallbackAnimationSeconds;
  const nlohmann::json& tracks = skeletons.at(std::string(skeleton));
  if (!tracks.is_object() || !tracks.contains(std::string(track))) return kFallbackAnimationSeconds;
  const nlohmann::json& entry = tracks.at(std::string(track));
  return positiveOr(entry.is_object() ? entry.value("duration", nlohmann::json()) : entry);
}

}  // namespace

float clipSeconds(std::string_view clip) {
  static SecondsMemo memo;
  return memo.get(clip, {}, [clip] { return readClipSeconds(clip); });
}

float skeletonSeconds(std::string_view skeleton, std::string_view track) {
  static SecondsMemo memo;
  return memo.get(skeleton, track, [skeleton, track] { return readSkeletonSeconds(skeleton, track); });
}

}  // namespace board
