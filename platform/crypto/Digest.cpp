#include "platform/crypto/Digest.h"

#include "platform/crypto/Base64.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace crypto {
namespace {

std::string digest(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), out, &length, md, nullptr);
  return std::string(reinterpret_cast<const char*>(out), length);
}

}  // namespace

std::string toHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 0x0f]);
  }
  return hex;
}

std::string md5Hex(std::string_view data) {
  return toHex(digest(EVP_md5(), data));
}

std::string sha256Hex(std::string_view data) {
  return toHex(digest(EVP_sha256(), data));
}

std::string hmacSha1(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &length);
  return std::string(reinterpret_cast<const char*>(out), length);
}

std::string hmacSha1Base64(std::string_view key, std::string_view data) {
  return base64Encode(hmacSha1(key, data));
}

}  // namespace crypto
