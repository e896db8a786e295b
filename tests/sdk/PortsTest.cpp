#include <gtest/gtest.h>

#include "core/data/LocalData.h"
#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/SdkApiServices.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using namespace sdk::ports;

class PortsTest : public sdktest::SdkFixture {};

// Nothing installed: every callback a caller waits for still comes, with "not ready" or an error.
TEST_F(PortsTest, TheStandInsNeverLeaveACallerWaiting) {
  int answered = 0;
  EXPECT_FALSE(ad().IsRewardVideoReady());
  EXPECT_EQ(ad().rewardVideo(), nullptr);
  EXPECT_EQ(ad().nativeAd(), nullptr);
  ad().ShowRewardVideo(
      std::nullopt, AD_FROM::GAME_ADD_STEP,
      [&answered](bool rewarded) {
        EXPECT_FALSE(rewarded);
        ++answered;
      },
      false);
  cashRequests().TxModule("a", "r", 30, "t", [&answered](const TXResp& r) {
    EXPECT_TRUE(r.err.has_value());
    ++answered;
  });
  cashRequests().Lottery(0, [&answered](const LotteryData& d) { answered += d.err.has_value(); });
  cashPanels().MulRedBagAni(3, {}, {}, [&answered] { ++answered; });
  cashPanels().ReceivePropAni(2, {}, 1, [&answered] { ++answered; });
  kivu().GetUserInfo(
      [&answered](int status, const std::optional<std::string>& data) { answered += status == 0 && !data; }, false);
  apprentice().exe("1", "", "", {[&answered](const ApprenticeData&) { ++answered; }, {}, {}});
  EXPECT_EQ(answered, 7);
  EXPECT_FALSE(redBag().Config().has_value());
  EXPECT_FALSE(redBag().AddBalance(EShopType::Gold, -10, false));
  EXPECT_EQ(promotion().PushGameItemFrom({}), nullptr);

  kivu().shareAppToFriend([&answered](int) { ++answered; });  // through the main-thread queue
  EXPECT_EQ(answered, 7);
  frames(1);
  EXPECT_EQ(answered, 8);
}

TEST_F(PortsTest, AnInstalledModuleAnswersUntilTheNextReset) {
  struct ReadyAd final : Ad {
    void init() override {}
    void preLoadAds() override {}
    void ShowRewardVideo(const std::optional<std::string>&, AD_FROM, std::function<void(bool)> cb, bool) override {
      cb(true);
    }
    bool IsRewardVideoReady() const override { return true; }
    void ShowInterstitial() override {}
    ADType Type() const override { return ADType::ADMob; }
    void OpenAdInspector() override {}
    RewardVideo* rewardVideo() override { return nullptr; }
    Interstitial* interstitial() override { return nullptr; }
    Banner* banner() override { return nullptr; }
    NativeAd* nativeAd() override { return nullptr; }
  } ready;
  install({.ad = &ready});
  EXPECT_TRUE(ad().IsRewardVideoReady());
  EXPECT_EQ(ad().Type(), ADType::ADMob);
  engine::reset();
  EXPECT_FALSE(ad().IsRewardVideoReady());
}

TEST_F(PortsTest, PlacementNamesAsStored) {
  EXPECT_EQ(nameOf(AD_FROM::NULL_), "NULL");
  EXPECT_EQ(nameOf(AD_FROM::GAME_FREE_STEP), "GAME_FREE_STEP");
  EXPECT_EQ(nameOf(AD_FROM::TASK_TX), "TASK_TX");
  EXPECT_EQ(static_cast<int>(AD_FROM::TASK_TX), 10031);
  EXPECT_EQ(nameOf(static_cast<AD_FROM>(10032)), "");
}

TEST_F(PortsTest, TheCoreReachesTheSdkLogAndStorageThroughItsInterfaces) {
  sdk::serveSdkApi();
  ASSERT_NE(sdk_api::services().storage, nullptr);
  sdk_api::services().storage->setInt("S_USER_LV", 6, false);
  EXPECT_EQ(Storage::getInt("S_USER_LV", 0), 6);
  EXPECT_EQ(LocalData::GetInt("S_USER_LV", 0), 6);
  CommFun::hooks().isDebug = [] { return true; };
  sdk_api::services().commFun->Log("from the board");
  EXPECT_TRUE(log->contains("from the board"));
  sdk_api::install({});
}

}  // namespace
