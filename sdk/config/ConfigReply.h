#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// What a "regist" reply carries, read before anything is applied, so that a malformed reply changes nothing.
namespace sdk::config {

struct RegistReply {
  std::int32_t result = 0;                       // absent: 0
  std::int32_t sbsh = 0;                         // absent: 0; 1 asks for score mode
  std::optional<std::int32_t> servertime;        // Unix seconds, 1 to 2^31 - 1
  std::optional<std::string> s;                  // the configuration's signature
  std::optional<nlohmann::ordered_json> config;  // an object; required when result is 0
};

// The reply read, or nothing with the reason: not an object, "result" or "sbsh" not a whole number within 32
// bits, "servertime" not a whole number in range, "s" not a text, "config" not an object or (with result 0)
// absent.
std::optional<RegistReply> readRegistReply(const nlohmann::ordered_json& reply, std::string* why);
// The same from the reply's text (what the fuzz target feeds); never throws.
std::optional<RegistReply> readRegistReplyText(std::string_view text, std::string* why);

// A cached configuration: {"s": the reply's signature, "config": the object}, checked against the salt.
// The object, or nothing with the reason (no JSON, another form, a wrong or missing signature).
std::optional<nlohmann::ordered_json> readCachedConfig(std::string_view text, const std::string& salt,
                                                       std::string* why);
std::string cachedConfigText(const nlohmann::ordered_json& config, const std::string& signature);

}  // namespace sdk::config
