#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

// Reading of the board's configuration assets (JSON objects of named values).
namespace board {

// The longest board animation time an asset may set, in seconds. A longer or negative time is a damaged
// asset (a settlement wait of 1e308 s would never end the level), so the field keeps its default.
inline constexpr float kMaxConfigSeconds = 10;

// The asset's JSON object, or nothing (with one error line saying the defaults are used) when it is missing,
// empty, truncated or no object.
std::optional<nlohmann::json> loadConfigAsset(std::string_view catalogueId);

// Sets target from member name when the member is a number the target can hold (finite, in range);
// otherwise leaves the default. A member of the wrong type or out of range gives an error line naming
// the asset and the field.
void readNumber(const nlohmann::json& object, std::string_view asset, std::string_view name, float& target);
void readNumber(const nlohmann::json& object, std::string_view asset, std::string_view name, int& target);

// The same for a time in seconds: accepted only from 0 to kMaxConfigSeconds.
void readSeconds(const nlohmann::json& object, std::string_view asset, std::string_view name, float& target);

}  // namespace board
