#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// URL encoding of query and form values. Letters, digits and !()*-._ stay as they are, a space
// becomes '+', every other byte of the UTF-8 text becomes %xx in lower-case hex.
namespace crypto {

std::string urlEncode(std::string_view text);

// The reverse: '+' is a space, %xx a byte (either case). A '%' without two hex digits is refused.
std::optional<std::string> urlDecode(std::string_view text);

// key=value pairs, both sides encoded, joined by '&' in the map's order.
std::string formEncode(const std::map<std::string, std::string>& fields);

}  // namespace crypto
