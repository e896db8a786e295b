#pragma once

#include <optional>
#include <string>
#include <string_view>

// Authenticated encryption with AES-256-GCM, for data kept encrypted at rest.
namespace crypto {

inline constexpr std::size_t kSealKeyBytes = 32;

// The sealed form is a fresh random 12-byte nonce, the ciphertext and the 16-byte tag. The
// associated data is authenticated but not stored: unsealing needs the same. Nothing when the key
// is not 32 bytes.
std::optional<std::string> seal(std::string_view key, std::string_view plaintext, std::string_view associatedData = {});

// Nothing when the key, the associated data or any byte of the sealed text differs.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed, std::string_view associatedData = {});

// A 32-byte key derived (HKDF-SHA256) from a secret text of the settings and a purpose label. The
// secret should be long and random: the derivation adds no cost for guessing.
std::string deriveKey(std::string_view secret, std::string_view purpose);

}  // namespace crypto
