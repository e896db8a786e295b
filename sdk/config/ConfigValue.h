#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// How a configuration value (a JSON value as the server or an asset carries it) reads as the type a getter
// asks for. Each conversion gives the value, or nothing with the reason in why.
//
// Whole numbers: integers within 32 bits, floats with a fraction cut toward zero, true and false as 1 and 0,
// texts holding such a number (blanks around allowed). Anything beyond 32 bits, a text of letters, null, an
// array or an object fails: never a wrapped value. Texts: texts as they are, integers in decimal, floats in
// their shortest round-trip form, booleans "True"/"False"; arrays and objects fail. Booleans: true and false,
// numbers (not 0 is true), the texts "true"/"false" in any case or a text holding a number.
namespace sdk::config {

using Json = nlohmann::ordered_json;

std::optional<std::int32_t> toWhole(const Json& value, std::string* why);
std::optional<std::string> toText(const Json& value, std::string* why);
std::optional<bool> toBoolean(const Json& value, std::string* why);

// The text a scalar value gives in the configuration's signature (integers decimal, booleans "True"/"False",
// texts raw, floats shortest round-trip), and whether a value takes part at all (objects, arrays and null
// do not).
bool takesPartInSignature(const Json& value);
std::string signatureText(const Json& value);

// The configuration's signature: MD5 (lower-case hex) of the signature texts of its top-level scalar members,
// in byte order of their keys, joined by "-", followed by the salt. signText is the part before the salt.
std::string signText(const Json& config);
std::string configSignature(const Json& config, const std::string& salt);

}  // namespace sdk::config
