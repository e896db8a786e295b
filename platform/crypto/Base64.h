#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, '=' padding).
namespace crypto {

std::string base64Encode(std::string_view bytes);

// Refuses anything that is not canonical padded Base64: a wrong length, a character outside the
// alphabet, misplaced padding or non-zero bits after the last character. Whitespace is not skipped.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace crypto
