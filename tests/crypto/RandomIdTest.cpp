/*
 * Checks the layout and variation of random identifiers, whose exact values cannot be predicted.
 */
#include "platform/crypto/RandomId.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool isLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx with y one of 8, 9, a, b.
bool hasUuid4Layout(const std::string& id) {
  // The length check comes first because the indexes 14 and 19 below rely on it.
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23.
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? id[i] != '-' : !isLowerHex(id[i])) return false;
  }
  return id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

TEST(RandomUuid, HasTheVersion4LayoutAndDoesNotRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string id = crypto::randomUuid();
    EXPECT_TRUE(hasUuid4Layout(id)) << id;
    // insert reports false in second when the set already holds the id.
    EXPECT_TRUE(seen.insert(id).second) << id;
  }
}

TEST(RandomHex, GivesTwoDigitsPerByte) {
  EXPECT_EQ(crypto::randomHex(0), "");
  EXPECT_EQ(crypto::randomHex(16).size(), 32u);
  EXPECT_NE(crypto::randomHex(16), crypto::randomHex(16));
}

}  // namespace
