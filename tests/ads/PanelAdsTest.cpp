/*
 * Opens and hides a prompt panel with the ad manager installed, and checks that the panel
 * framework drives the ad fronts by itself. The config must be current before install() and
 * preLoadAds(), which build the fronts from it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/Ad.h"
#include "ads/AdHooks.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/UIMgr.h"
#include "tests/sdk/support/PanelFixture.h"

// The panel framework and the installed ad manager's banner and native fronts.
namespace {

class PanelAdsTest : public sdktest::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    std::ifstream in(std::string(MATCH3_ASSETS_DIR) + "/Quorbis/Config/AndroidConfig.plain.json");
    config.SetLocal(nlohmann::ordered_json::parse(in, nullptr, false));
    config.ManuallySetConf("IsOpenBannerAds", 1);
    config.ManuallySetConf("IsOpenNativeAds", 1);
    sdk::config::setCurrentConfig(&config);
    ads::adHooks().isNewUser = [] { return false; };
    ads::install();
    ads::installedAd()->preLoadAds();
  }
  void TearDown() override {
    // The config is a member of this fixture, so the global pointer to it is cleared before it is
    // destroyed.
    sdk::config::setCurrentConfig(nullptr);
    PanelFixture::TearDown();
  }
  ConfigData config;
};

TEST_F(PanelAdsTest, APanelsShowAsksForItsNativeSlotAndEveryHideDropsTheBannerAndTheNativeAds) {
  ads::Ad& ad = *ads::installedAd();
  // The banner is shown by hand first, so that there is a view for the panel's hide to remove.
  ad.bannerFront()->show();
  ASSERT_TRUE(ad.bannerFront()->adapter()->hasView());

  engine::Handle<PromptCompt> prompt;
  // The panel is handed over through the callback, so the handle stays empty until then.
  UIMgr::ins().showUI<PromptCompt>("PromptPanel", [&](PromptCompt& p) {
    p.init("content");
    prompt = &p;
  });
  seconds(0.2);
  ASSERT_TRUE(prompt);
  EXPECT_NE(ad.nativeFront()->shortAdapter(), nullptr) << "a panel marked for the banner asks for the short slot";
  EXPECT_EQ(ad.nativeFront()->normalAdapter(), nullptr);

  prompt->hide(false);
  frames(2);
  EXPECT_EQ(ad.nativeFront()->shortAdapter(), nullptr);
  EXPECT_FALSE(ad.bannerFront()->adapter()->hasView());
  EXPECT_TRUE(ad.bannerFront()->adapter()->isClosed());
}

}  // namespace
