#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace motion {

// One key of a keyframe curve: a value at a time, with the slopes arriving and leaving.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A keyframe curve with cubic Hermite segments between keys. Outside its keys it holds the
// first or last value; at a key's time it gives exactly that key's value.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  // A straight line from (0, from) to (1, to).
  static Curve linear(float from, float to);

  float evaluate(float time) const;

  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

// Reads a curve from JSON: either {"keys": [...]} or the bare array of keys, each key an object
// {"time", "value", "inTangent", "outTangent"} (tangents default to 0) or an array
// [time, value, inTangent, outTangent]. Returns nothing and sets *error on bad input.
std::optional<Curve> curveFromJson(const nlohmann::json& json, std::string* error = nullptr);

}  // namespace motion
