/*
 * Typed member lookups on a JSON object, where each reader checks presence and kind before it
 * writes, so a caller can preload `out` with a default and ignore the result.
 */
#include "platform/motion/JsonRead.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace motion {

bool readString(const nlohmann::json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool readNumber(const nlohmann::json& object, const char* key, float& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return false;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return false;
  out = static_cast<float>(v);
  return true;
}

bool readSeconds(const nlohmann::json& object, const char* key, float& out) {
  // Reads into a local first, so a negative value such as -0.5 is refused with the caller's `out`
  // still untouched.
  float v = 0.0f;
  if (!readNumber(object, key, v) || v < 0.0f) return false;
  out = v;
  return true;
}

bool readBool(const nlohmann::json& object, const char* key, bool& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

}  // namespace motion
