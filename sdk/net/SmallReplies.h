#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// What the small requests of the maker's API server read of their replies. Each gives the value, or nothing
// with the reason in why: "result" absent, not a whole number or not 0, the field absent, of the wrong type or
// out of range. Numbers may come as JSON numbers or as texts of decimal digits.
namespace sdk::replies {

using Json = nlohmann::ordered_json;

// "servertime": Unix seconds, 1 to 2^31 - 1.
std::optional<std::int32_t> serverTime(const Json& reply, std::string* why);
// "riskLevel": a whole number (2 is high risk).
std::optional<int> riskLevel(const Json& reply, std::string* why);
// "nick": a text that is not empty.
std::optional<std::string> nick(const Json& reply, std::string* why);

}  // namespace sdk::replies
