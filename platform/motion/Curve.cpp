/*
 * Evaluates keyframe curves and reads them from JSON. The constructor sorts the keys by time, and
 * evaluate() relies on that order for its binary search. curveFromJson() accepts two layouts for
 * the curve and two for each key, and gives up at the first bad key.
 */
#include "platform/motion/Curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace motion {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable so that keys sharing a time keep their given order. Two such keys between
  // others make a jump: evaluate() gives the second one's value at exactly that time.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::linear(float from, float to) {
  // The span is 1, so a slope of to - from at both ends reduces the cubic to a straight line. From
  // 2 to 6 the slope is 4, and at 0.5 the result is 1 + 0.5 + 3 - 0.5 = 4.
  const float slope = to - from;
  return Curve({{0.0f, from, slope, slope}, {1.0f, to, slope, slope}});
}

float Curve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written as a negated comparison so that a NaN time also returns the first value instead of
  // reaching the search.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // First key strictly after `time`; the segment runs from the key before it.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // The two early returns guarantee a key on each side, so next is neither the beginning nor the
  // end.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (!(span > 0.0f)) return b.value;

  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are multiplied by the span to fit s, which runs
  // from 0 to 1. With keys (0, 0) and (2, 10), flat tangents and time 0.5, s is 0.25, h01 is
  // 0.15625 and the result is 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {

bool readNumber(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  if (!std::isfinite(v)) return false;
  out = static_cast<float>(v);
  return true;
}

bool readKey(const nlohmann::json& j, Keyframe& key, std::string& why) {
  if (j.is_array()) {
    if (j.size() < 2 || j.size() > 4) {
      why = "a key array needs 2 to 4 numbers";
      return false;
    }
    // The order here is the order of numbers in the array. Two numbers leave both tangents at 0,
    // and a third sets the arriving one.
    float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!readNumber(j[i], *fields[i])) {
        why = "a key array holds a value that is not a finite number";
        return false;
      }
    }
    return true;
  }
  if (!j.is_object()) {
    why = "a key is neither an object nor an array";
    return false;
  }
  const auto time = j.find("time");
  const auto value = j.find("value");
  if (time == j.end() || value == j.end() || !readNumber(*time, key.time) || !readNumber(*value, key.value)) {
    why = "a key needs a numeric \"time\" and \"value\"";
    return false;
  }
  for (const auto& [name, field] : {std::pair{"inTangent", &key.inTangent}, std::pair{"outTangent", &key.outTangent}}) {
    const auto it = j.find(name);
    if (it != j.end() && !readNumber(*it, *field)) {
      why = std::string("a key's \"") + name + "\" is not a finite number";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Curve> curveFromJson(const nlohmann::json& json, std::string* error) {
  const nlohmann::json* keys = &json;
  if (json.is_object()) {
    const auto it = json.find("keys");
    if (it == json.end()) {
      if (error) *error = "curve has no \"keys\"";
      return std::nullopt;
    }
    keys = &*it;
  }
  if (!keys->is_array()) {
    if (error) *error = "curve keys are not an array";
    return std::nullopt;
  }
  std::vector<Keyframe> out;
  out.reserve(keys->size());
  for (const auto& j : *keys) {
    Keyframe key;
    std::string why;
    if (!readKey(j, key, why)) {
      // Good keys are appended one by one, so out.size() is the zero-based index of the key that
      // failed.
      if (error) *error = "curve key " + std::to_string(out.size()) + ": " + why;
      return std::nullopt;
    }
    out.push_back(key);
  }
  return Curve(std::move(out));
}

}  // namespace motion
