/*
 * Checks the MD5, SHA-256 and HMAC-SHA1 helpers against published vectors, with digests compared
 * as lower-case hex. HMAC results are raw bytes, so they go through toHex for the comparison, and
 * the Base64 form is decoded back to the same bytes.
 */
#include "platform/crypto/Digest.h"

#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DigestCase {
  std::string input;
  std::string expected;
};

TEST(Md5Hex, MatchesTheReferenceSuite) {
  // The last two inputs are the ones that need a second 64-byte block: 62 characters leave no room
  // for the padding and length, and 80 exceed one block outright.
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) EXPECT_EQ(crypto::md5Hex(c.input), c.expected) << '"' << c.input << '"';
}

TEST(Md5Hex, HashesUtf8BytesAndEmbeddedZeros) {
  EXPECT_EQ(crypto::md5Hex("\xe4\xb8\xad"), crypto::md5Hex(std::string("\xe4\xb8\xad", 3)));
  // The explicit length of 3 is needed because building a string from the bare literal would stop
  // at the zero byte. A hash that stopped there too would equal that of "a".
  EXPECT_NE(crypto::md5Hex(std::string("a\0b", 3)), crypto::md5Hex("a"));
}

TEST(Sha256Hex, MatchesKnownDigests) {
  EXPECT_EQ(crypto::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(crypto::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Key and data are raw bytes that may not be printable; the expected digest is 40 hex digits for
// 20 bytes.
struct HmacCase {
  std::string key;
  std::string data;
  std::string expectedHex;
};

TEST(HmacSha1, MatchesTheRfc2202Vectors) {
  std::string key4;
  // Builds the 25-byte key 0x01 to 0x19.
  for (char c = 1; c <= 25; ++c) key4.push_back(c);
  // The 80-byte keys are longer than SHA-1's 64-byte block, so HMAC has to hash them first. The
  // last message is longer than a block as well.
  const HmacCase cases[] = {
      {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
      {key4, std::string(50, '\xcd'), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
      {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
      {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
      {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
       "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data.substr(0, 20));
    std::string raw = crypto::hmacSha1(c.key, c.data);
    EXPECT_EQ(crypto::toHex(raw), c.expectedHex);
    std::string encoded = crypto::hmacSha1Base64(c.key, c.data);
    // 20 bytes make seven groups of up to three, at four characters each: 28 with one padding
    // sign.
    EXPECT_EQ(encoded.size(), 28u);
    EXPECT_EQ(crypto::base64Decode(encoded), raw);
  }
}

TEST(HmacSha1, Base64FormOfAKnownVector) {
  // 0xeffcdf6a... in Base64.
  EXPECT_EQ(crypto::hmacSha1Base64("Jefe", "what do ya want for nothing?"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

}  // namespace
