#pragma once

#include <string>

// Identifiers from the operating system's secure random source.
namespace crypto {

// A random (version 4) UUID in its canonical lower-case 36-character form.
std::string randomUuid();

// n random bytes as 2n lower-case hex digits.
std::string randomHex(std::size_t bytes);

}  // namespace crypto
