/*
 * Checks the text encodings against fixed vectors, round trips and malformed input. The decoders
 * report a refusal as std::nullopt, which stays distinct from a successfully decoded empty string.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/UrlEncode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  // Lengths 0 to 6 pass through each remainder modulo three: one leftover byte ends in two padding
  // characters, two leftover bytes in one, none in no padding.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(crypto::base64Encode(plain), encoded);
    EXPECT_EQ(crypto::base64Decode(encoded), plain) << encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  // The four lengths again cover each remainder (253 = 3 * 84 + 1), and only 256 includes the byte
  // 0xFF.
  for (std::size_t length : {253u, 254u, 255u, 256u}) {
    std::string part = bytes.substr(0, length);
    EXPECT_EQ(crypto::base64Decode(crypto::base64Encode(part)), part) << length;
  }
}

TEST(Base64, RefusesMalformedText) {
  const char* bad[] = {
      "Zm9",       // length not a multiple of four
      "Zm9v!A==",  // outside the alphabet
      "Zm9-",      // URL-safe alphabet is not accepted
      "Zg=v",      // padding in the middle
      "Zg==Zm9v",  // padding before more data
      "====",      // padding only
      "Z===",      // three padding characters
      "Zh==",      // bits left over after the last byte
      "Zm9=",      // bits left over with one padding character
      " Zm9v",     // whitespace
      "Zm9v\n",    // trailing newline
  };
  for (const char* text : bad) EXPECT_EQ(crypto::base64Decode(text), std::nullopt) << '"' << text << '"';
  // The explicit length keeps the zero inside the string. A plain literal would stop after "Zm"
  // and be refused for its length instead.
  EXPECT_EQ(crypto::base64Decode(std::string("Zm\0v", 4)), std::nullopt);  // embedded zero
}

TEST(UrlEncode, KeepsUnreservedAndEncodesTheRest) {
  // A space becomes a plus sign, so a literal plus has to become %2b or decoding would turn it
  // into a space.
  const std::pair<std::string, std::string> cases[] = {
      {"AZaz09!()*-._", "AZaz09!()*-._"},
      {"a b", "a+b"},
      {"中", "%e4%b8%ad"},
      {"a=b&c", "a%3db%26c"},
      {"~'+/?#%", "%7e%27%2b%2f%3f%23%25"},
      {std::string("\0\x7f", 2), "%00%7f"},
      {"", ""},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(crypto::urlEncode(plain), encoded);
    EXPECT_EQ(crypto::urlDecode(encoded), plain) << encoded;
  }
}

TEST(UrlDecode, AcceptsUpperCaseHexAndRefusesBrokenEscapes) {
  EXPECT_EQ(crypto::urlDecode("%E4%B8%AD%2B"), "中+");
  // In the last text the second percent sign stands where a hex digit has to be.
  for (const char* bad : {"%", "%4", "abc%", "%zz", "%4g", "a%%20"}) {
    EXPECT_EQ(crypto::urlDecode(bad), std::nullopt) << bad;
  }
}

TEST(FormEncode, JoinsEncodedPairsInKeyOrder) {
  // The pairs are given out of order and come out sorted. An empty value keeps its equals sign.
  EXPECT_EQ(crypto::formEncode({{"name", "张 三"}, {"a&b", "1=2"}, {"empty", ""}}),
            "a%26b=1%3d2&empty=&name=%e5%bc%a0+%e4%b8%89");
  EXPECT_EQ(crypto::formEncode({}), "");
}

}  // namespace
