#include "platform/crypto/Seal.h"

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <memory>

namespace crypto {
namespace {

constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::optional<std::string> seal(std::string_view key, std::string_view plaintext, std::string_view associatedData) {
  if (key.size() != kSealKeyBytes) return std::nullopt;
  std::string out(kNonceBytes + plaintext.size() + kTagBytes, '\0');
  if (RAND_bytes(bytes(out), kNonceBytes) != 1) return std::nullopt;

  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int length = 0;
  bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(out)) == 1 &&
            EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                              static_cast<int>(associatedData.size())) == 1 &&
            EVP_EncryptUpdate(context.get(), bytes(out) + kNonceBytes, &length, bytes(plaintext),
                              static_cast<int>(plaintext.size())) == 1 &&
            EVP_EncryptFinal_ex(context.get(), bytes(out) + kNonceBytes + length, &length) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes,
                                bytes(out) + kNonceBytes + plaintext.size()) == 1;
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed, std::string_view associatedData) {
  if (key.size() != kSealKeyBytes || sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  std::size_t cipherBytes = sealed.size() - kNonceBytes - kTagBytes;
  std::string plain(cipherBytes, '\0');
  std::string tag(sealed.substr(kNonceBytes + cipherBytes));

  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int length = 0;
  bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(sealed)) == 1 &&
            EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                              static_cast<int>(associatedData.size())) == 1 &&
            EVP_DecryptUpdate(context.get(), bytes(plain), &length, bytes(sealed) + kNonceBytes,
                              static_cast<int>(cipherBytes)) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, bytes(tag)) == 1 &&
            EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &length) == 1;
  if (!ok) return std::nullopt;
  return plain;
}

std::string deriveKey(std::string_view secret, std::string_view purpose) {
  std::string key(kSealKeyBytes, '\0');
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr),
                                                                      &EVP_PKEY_CTX_free);
  std::size_t length = key.size();
  bool ok = context && EVP_PKEY_derive_init(context.get()) == 1 &&
            EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) == 1 &&
            EVP_PKEY_CTX_set1_hkdf_key(context.get(), bytes(secret), static_cast<int>(secret.size())) == 1 &&
            EVP_PKEY_CTX_add1_hkdf_info(context.get(), bytes(purpose), static_cast<int>(purpose.size())) == 1 &&
            EVP_PKEY_derive(context.get(), bytes(key), &length) == 1;
  if (!ok) return {};
  return key;
}

}  // namespace crypto
