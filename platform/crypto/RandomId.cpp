#include "platform/crypto/RandomId.h"

#include "platform/crypto/Digest.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace crypto {
namespace {

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    // Without a working random source no identifier can be trusted to be unique.
    throw std::runtime_error("the secure random source failed");
  }
  return bytes;
}

}  // namespace

std::string randomHex(std::size_t bytes) {
  return toHex(randomBytes(bytes));
}

std::string randomUuid() {
  std::string bytes = randomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  std::string hex = toHex(bytes);
  return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
         hex.substr(20);
}

}  // namespace crypto
