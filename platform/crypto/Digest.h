#pragma once

#include <string>
#include <string_view>

// Message digests over byte strings. Hex results are lower case.
namespace crypto {

std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);

// Raw 20-byte HMAC-SHA1 and its Base64 form (always 28 characters).
std::string hmacSha1(std::string_view key, std::string_view data);
std::string hmacSha1Base64(std::string_view key, std::string_view data);

// Lower-case hex of any byte string.
std::string toHex(std::string_view bytes);

}  // namespace crypto
