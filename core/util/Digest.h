#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

// Digests of streams (file contents) as lower-case hex texts; digests of byte strings are in
// platform/crypto. A failure of the digest throws std::runtime_error with the message
// "md5file(FileStream fs) fail, error:" and its cause, as the file tools expect.
std::string md5Hex(std::istream& stream);  // of the stream's remaining contents
std::string sha1Hex(std::istream& stream);
