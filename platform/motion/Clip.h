#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/motion/Curve.h"

namespace motion {

// A simple animation clip: a length, and optional keyframe channels over clip time in seconds.
struct ClipData {
  std::string name;
  float length = 0.0f;
  std::optional<Curve> scale;  // uniform scale
  std::optional<Curve> alpha;
  std::optional<Curve> x;  // local position
  std::optional<Curve> y;

  // A clip of a length only (most board clips) gives empty samples: it only times.
  bool hasChannels() const { return scale || alpha || x || y; }
};

// The channels a clip gives at one moment; a channel the clip does not have stays empty.
struct ClipSample {
  std::optional<float> scale;
  std::optional<float> alpha;
  std::optional<float> x;
  std::optional<float> y;
};

ClipSample sampleClip(const ClipData& clip, float time);

// Reads {"name": "pop", "length": 0.4, "scale": <curve>, "alpha": <curve>, "x": <curve>, "y": <curve>};
// curves as curveFromJson reads them. Returns nothing and sets *error on bad input.
std::optional<ClipData> clipFromJson(const nlohmann::json& json, std::string* error = nullptr);

// Clips by name, read from one asset: {"clips": [<clip>, ...]}, or keyed by name with either a
// clip object or just a length: {"clips": {"pop": {"length": 0.4, "scale": ...}, "fall": 0.2}}.
// A bad clip is skipped and reported in *errors (one line each); the good ones still load.
class ClipLibrary {
 public:
  static ClipLibrary fromJson(const nlohmann::json& json, std::string* errors = nullptr);

  void add(ClipData clip);
  const ClipData* find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }
  const std::map<std::string, ClipData, std::less<>>& clips() const { return clips_; }

 private:
  std::map<std::string, ClipData, std::less<>> clips_;
};

}  // namespace motion
