#include <gtest/gtest.h>

#include "core/data/LocalData.h"
#include "core/hotupdate/HotUpdateResource.h"
#include "platform/engine/World.h"

class HotUpdateResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }
  static constexpr const char* kMd5 = "0123456789abcdef0123456789abcdef";
};

TEST_F(HotUpdateResourceTest, ReadsTheEntriesInAnyOrderAndStoresOnlyTheCheckedForm) {
  const auto resource = HotUpdateResource::FromListLine(
      "{{size = 42},{md5 = 0123456789ABCDEF0123456789abcdef},{id = levels},{extra = ignored}}", 1000);
  ASSERT_TRUE(resource);
  EXPECT_EQ(resource->id, "levels");
  EXPECT_EQ(resource->md5, kMd5);
  EXPECT_EQ(resource->size, 42);
  EXPECT_EQ(resource->baseInfo, std::string("{{id = levels},{md5 = ") + kMd5 + "},{size = 42}}");
  EXPECT_FALSE(resource->isCache);
  EXPECT_EQ(resource->versionCache, 2);

  const auto again = HotUpdateResource::FromListLine(resource->baseInfo, 1000);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->baseInfo, resource->baseInfo);
}

TEST_F(HotUpdateResourceTest, RefusesLinesWhoseEntriesFailTheirChecks) {
  const std::string md5 = kMd5;
  const std::string lines[] = {
      "",
      "a = 1",
      "{{id = levels},{md5 = " + md5 + "}}",
      "{{id = ../x},{md5 = " + md5 + "},{size = 1}}",
      "{{id = levels},{md5 = " + md5.substr(1) + "},{size = 1}}",
      "{{id = levels},{md5 = " + md5.substr(1) + "g},{size = 1}}",
      "{{id = levels},{md5 = " + md5 + "},{size = -1}}",
      "{{id = levels},{md5 = " + md5 + "},{size = 1001}}",
      "{{id = levels},{md5 = " + md5 + "},{size = 1.5}}",
      "{{id = levels},{md5 = " + md5 + "},{size = }}",
  };
  for (const std::string& line : lines) {
    std::string why;
    EXPECT_FALSE(HotUpdateResource::FromListLine(line, 1000, &why)) << line;
    EXPECT_FALSE(why.empty()) << line;
  }
}

TEST_F(HotUpdateResourceTest, SaveMakesTheBundleUnchangedAndListsItsIdOnce) {
  LocalData::SetString(hotupdate_keys::kAssetBundleIds, "art//levels/..//.hidden");
  auto resource = HotUpdateResource::FromListLine(std::string("{{id = levels},{md5 = ") + kMd5 + "},{size = 1}}", 10);
  ASSERT_TRUE(resource);
  resource->Save();
  resource->Save();
  EXPECT_EQ(storedBundleIds(), (std::vector<std::string>{"art", "levels"}));

  const auto next = HotUpdateResource::FromListLine(resource->baseInfo, 10);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->isCache);
  EXPECT_EQ(next->versionCache, 2);
}
