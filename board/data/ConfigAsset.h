#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

// Reading of the board's configuration assets (JSON objects of named values).
namespace board {

// The asset's JSON object, or nothing (with an error line) when it is missing or no object.
std::optional<nlohmann::json> loadConfigAsset(std::string_view catalogueId);

// Sets target from member name when the member is a number; otherwise leaves the default.
void readNumber(const nlohmann::json& object, std::string_view name, float& target);
void readNumber(const nlohmann::json& object, std::string_view name, int& target);

}  // namespace board
