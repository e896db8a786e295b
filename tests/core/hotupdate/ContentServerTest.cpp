#include <gtest/gtest.h>

#include "core/hotupdate/ContentServer.h"

struct AddressCase {
  const char* address;
  const char* base;  // nullptr: refused
};

TEST(ContentServerAddress, OnlyHttpsOrLoopbackHttpIsTaken) {
  const AddressCase cases[] = {
      {"https://cdn.example.com/game/", "https://cdn.example.com/game"},
      {"https://cdn.example.com:8443", "https://cdn.example.com:8443"},
      {"http://127.0.0.1:4000/content", "http://127.0.0.1:4000/content"},
      {"http://example.com/content", nullptr},
      {"http://127.0.0.1.example.com/", nullptr},
      {"http://localhost:80/", nullptr},
      {"https://user:secret@cdn.example.com/", nullptr},
      {"https://cdn.example.com/game?x=1", nullptr},
      {"https://cdn.example.com/#top", nullptr},
      {"https:///path", nullptr},
      {"ftp://cdn.example.com/", nullptr},
      {"file:///etc", nullptr},
      {"", nullptr},
  };
  for (const AddressCase& c : cases) {
    std::string why;
    const auto base = contentServerBase(c.address, &why);
    if (c.base) {
      EXPECT_EQ(base, std::optional<std::string>(c.base)) << c.address;
    } else {
      EXPECT_FALSE(base) << c.address;
      EXPECT_FALSE(why.empty()) << c.address;
    }
  }
}

TEST(ContentServerAddress, BundleIdsArePlainNames) {
  for (const char* id : {"levels", "ui_panels", "art-1.2", "a", "A.b_c-d", "x."})
    EXPECT_TRUE(isValidBundleId(id)) << id;
  for (const char* id :
       {"", ".", "..", ".hidden", "a..b", "../x", "a/b", "a\\b", "x?y", "a#b", "a b", "a%2f", "名字", "a\n"})
    EXPECT_FALSE(isValidBundleId(id)) << id;
  EXPECT_TRUE(isValidBundleId(std::string(128, 'a')));
  EXPECT_FALSE(isValidBundleId(std::string(129, 'a')));
  EXPECT_FALSE(isValidBundleId(std::string("a\0b", 3)));
}

TEST(ContentServerAddress, FileNamesAreOneSegmentUnderTheBase) {
  EXPECT_EQ(contentFileUrl("https://cdn.example.com/game", "_BuildingTime.txt"),
            "https://cdn.example.com/game/_BuildingTime.txt");
  EXPECT_EQ(contentFileUrl("https://h/g", "a/b?c"), "https://h/g/a%2fb%3fc");
}
