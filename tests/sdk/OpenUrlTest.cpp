/*
 * Checks which addresses sdk::OpenUrl passes on to the platform's opener, and that the core
 * reaches the texts and the loader through the sdk_api services. A recording opener shows both the
 * result and the addresses handed over, in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/sdk_api/SdkApi.h"
#include "platform/services/UrlOpener.h"
#include "sdk/OpenUrl.h"
#include "sdk/lang/Language.h"
#include "sdk/ui/UIMgr.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class Opener final : public services::UrlOpener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    // Always succeeds, so a false from sdk::OpenUrl in the table comes from its own check of the
    // address.
    return true;
  }
  std::vector<std::string> opened;
};

class SdkOpenUrl : public sdktest::PanelFixture {};

TEST_F(SdkOpenUrl, OnlyHttpsAddressesAndTheWeChatSchemeOpen) {
  Opener opener;
  sdk::installUrlOpener(&opener);
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme alone is not enough: an https address with a space and a weixin address with a line
  // break are refused too. Two of the nine open.
  const Case cases[] = {{"https://www.quorbis.example/update", true},
                        {"weixin://", true},
                        {"http://www.quorbis.example/update", false},
                        {"javascript:alert(1)", false},
                        {"file:///etc/passwd", false},
                        {"market://details?id=x", false},
                        {"https://bad host/", false},
                        {"weixin://dl/\nx", false},
                        {"", false}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(sdk::OpenUrl(c.url), c.opens) << c.url;
    if (c.opens) expected.emplace_back(c.url);
  }
  EXPECT_EQ(opener.opened, expected);
  // The opener is a local object, so it is taken out before the test ends. Without one, even a
  // good https address returns false.
  sdk::installUrlOpener(nullptr);
  EXPECT_FALSE(sdk::OpenUrl("https://www.quorbis.example/"));
}

TEST_F(SdkOpenUrl, TheCoreReachesTheTextsAndTheLoaderThroughItsInterfaces) {
  ASSERT_NE(sdk_api::services().language, nullptr);
  EXPECT_EQ(sdk_api::services().language->G_TOAST_TIPS1(), Language::G_TOAST_TIPS1());
  EXPECT_EQ(Language::G_TOAST_TIPS1(), "没有可以消除的组合，重新洗牌！");
  ASSERT_NE(sdk_api::services().loadMgr, nullptr);
  // The bundle name is known before loading, while prefab paths need PreLoadAB first.
  EXPECT_EQ(sdk_api::services().loadMgr->GetABName(), "wz");
  EXPECT_FALSE(sdk_api::services().loadMgr->GetPrefabByName("PromptPanel"));  // no UI bundle yet
  UIMgr::ins().PreLoadAB({});
  EXPECT_EQ(sdk_api::services().loadMgr->GetPrefabByName("ABLazyConfig"), "AB/Android/wz/ABLazyConfig");
}

}  // namespace
