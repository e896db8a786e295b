/*
 * Checks that sealed text opens only with the same key, the same third argument and unchanged
 * bytes, and that derived keys are repeatable. Both seal and unseal answer std::nullopt when they
 * refuse.
 */
#include "platform/crypto/Seal.h"

#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns each pair of hex digits into one byte, so "530f" gives 0x53 and 0x0f. An odd last digit is
// dropped, and std::stoi throws when a pair does not start with a hex digit.
std::string fromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

const std::string kKey(32, '\x42');

// GCM reference vectors with a zero key and a zero nonce: the sealed form is nonce, ciphertext, tag.
TEST(Unseal, OpensTheGcmReferenceVectors) {
  const std::string zeroKey(32, '\0');
  const std::string nonce(12, '\0');
  // These 16 bytes are a tag alone, so the text that was sealed is empty.
  EXPECT_EQ(crypto::unseal(zeroKey, nonce + fromHex("530f8afbc74536b9a963b4f1c4cb738b")), "");
  EXPECT_EQ(crypto::unseal(zeroKey, nonce + fromHex("cea7403d4d606b6e074ec5d3baf39d18"
                                                    "d0d1c8a799996bf0265b98b5d48ab919")),
            std::string(16, '\0'));
}

TEST(Seal, RoundTripsAndNeverRepeatsItsOutput) {
  const std::string text = R"({"realname":"张三","idcard":"110101199003070000"})";
  auto first = crypto::seal(kKey, text, "vihhv");
  auto second = crypto::seal(kKey, text, "vihhv");
  // Both results are dereferenced below, so a failed seal has to end the test here.
  ASSERT_TRUE(first && second);
  // 12 bytes of nonce come before the ciphertext and 16 bytes of tag after it.
  EXPECT_EQ(first->size(), 12 + text.size() + 16);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(first->find("idcard"), std::string::npos);
  EXPECT_EQ(crypto::unseal(kKey, *first, "vihhv"), text);
  EXPECT_EQ(crypto::unseal(kKey, *second, "vihhv"), text);
}

TEST(Unseal, RefusesAnyChange) {
  auto sealed = *crypto::seal(kKey, "balance=100", "name");
  std::string otherKey = kKey;
  otherKey[0] ^= 1;
  EXPECT_EQ(crypto::unseal(otherKey, sealed, "name"), std::nullopt);
  EXPECT_EQ(crypto::unseal(kKey, sealed, "other name"), std::nullopt);
  // Byte 0 lies in the nonce, byte 12 is the first of the ciphertext and the last byte belongs to
  // the tag.
  for (std::size_t i : {std::size_t{0}, std::size_t{12}, sealed.size() - 1}) {
    std::string changed = sealed;
    changed[i] ^= 0x01;
    EXPECT_EQ(crypto::unseal(kKey, changed, "name"), std::nullopt) << "byte " << i;
  }
  // 27 bytes are one short of nonce plus tag (12 + 16), the least a sealed text can have.
  EXPECT_EQ(crypto::unseal(kKey, sealed.substr(0, 27), "name"), std::nullopt);
  EXPECT_EQ(crypto::unseal(kKey, "", "name"), std::nullopt);
}

TEST(Seal, WantsA32ByteKey) {
  EXPECT_EQ(crypto::seal("short", "x"), std::nullopt);
  // The 40 bytes exceed that minimum, so the input is not refused for being short.
  EXPECT_EQ(crypto::unseal(std::string(31, 'k'), std::string(40, '\0')), std::nullopt);
}

TEST(DeriveKey, GivesDistinct32ByteKeysPerSecretAndPurpose) {
  std::string a = crypto::deriveKey("secret from the settings", "identity");
  EXPECT_EQ(a.size(), 32u);
  // The same secret and purpose have to give the same key again, or data sealed earlier could not
  // be opened.
  EXPECT_EQ(crypto::deriveKey("secret from the settings", "identity"), a);
  EXPECT_NE(crypto::deriveKey("secret from the settings", "other"), a);
  EXPECT_NE(crypto::deriveKey("another secret", "identity"), a);
  // RFC 5869 test case 3 (SHA-256, no salt, no info), first 32 bytes of its output.
  EXPECT_EQ(crypto::toHex(crypto::deriveKey(std::string(22, '\x0b'), "")),
            "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d");
}

}  // namespace
