#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace motion {

// Small readers for the motion assets: each leaves `out` alone and returns false when the
// member is missing or of the wrong kind.
bool readString(const nlohmann::json& object, const char* key, std::string& out);
bool readNumber(const nlohmann::json& object, const char* key, float& out);   // finite only
bool readSeconds(const nlohmann::json& object, const char* key, float& out);  // finite, 0 or more
bool readBool(const nlohmann::json& object, const char* key, bool& out);

}  // namespace motion
