/*
 * Follows the start of a new user's session from the red envelope through identity verification to
 * the ready state. WelcomeChain opens panels through the showUI hook and moves on when a panel's
 * hide callback runs, so a test plays the user by closing a recorded panel. Configuration switches
 * decide which steps happen. The chain's end shows in IsLoaded, the INIT_OVER event and the ready
 * callback, and the reported ids give the order of the steps.
 */
#include <gtest/gtest.h>

#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/facade/WelcomeChain.h"
#include "sdk/ports/Ports.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class Wallet final : public sdk::ports::RedBag {
 public:
  // Nonzero starting amounts, so that zeroing all three is visible, and so is leaving them alone.
  std::int64_t cash = 500, diamonds = 7, golds = 9000;
  std::int64_t balance() const override { return cash; }
  std::int64_t diamond() const override { return diamonds; }
  std::int64_t gold() const override { return golds; }
  void init(const std::string&) override {}
  // The InitialAmount of 88 is what the cash must show once the envelope has opened.
  std::optional<BaseConfig> Config() const override { return BaseConfig{.TargetAmount = 3000, .InitialAmount = 88}; }
  bool IsCritical() const override { return true; }
  std::int64_t AddBalance(std::int64_t delta) override { return apply(cash, delta); }
  std::int64_t AddDiamond(std::int64_t delta) override { return apply(diamonds, delta); }
  std::int64_t AddGold(std::int64_t delta) override { return apply(golds, delta); }
  bool AddBalance(sdk::ports::EShopType, std::int64_t, bool) override { return true; }

 private:
  // Returns the change really made. A delta of 999999 is treated as a request to empty the
  // balance: from 500 it applies and returns -500 and leaves 0. Any other delta is added as it is,
  // without a lower bound.
  static std::int64_t apply(std::int64_t& value, std::int64_t delta) {
    const std::int64_t applied = delta == 999999 ? -value : delta;
    value += applied;
    return applied;
  }
};

// A panel the chain has asked for, with the callback that continues the chain once the panel is
// closed.
struct OpenPanel {
  std::string name;
  std::function<void()> onHide;
};

class WelcomeChainTest : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    utilityEnv().persistentDataPath = (folder / "data").string();
    sdk::config::setCurrentConfig(&config);
    sdk::ports::install({.redBag = &wallet});
    // Opens no real panel: setup and on-show run at once, and the hide callback is stored until
    // the test calls close(). Returning true tells the chain that the panel opened.
    sdk::rules::ruleHooks().showUI = [this](const std::string& name, std::function<void(engine::SceneObject&)> init,
                                            std::function<void()> onShow, std::function<void()> onHide) {
      if (init) init(engine::createObject(name));
      if (onShow) onShow();
      panels.push_back({name, std::move(onHide)});
      return true;
    };
    CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>&) {
      reports.push_back(id);
    };
    EventMgr::ins().register_(EVENT_KEY::INIT_OVER, initOver, this);
    chain.InitialUserHideCallBack = [this] { ++readyCalls; };
  }
  void TearDown() override {
    // The configuration is a member of this fixture, so its address is withdrawn before the
    // fixture goes away.
    sdk::config::setCurrentConfig(nullptr);
    SdkFixture::TearDown();
  }
  void configure(Json values) { config.SetLastCache(values); }
  // Plays the user closing a panel, numbered in order of opening. An index that was not opened
  // makes at() throw instead of passing unnoticed.
  void close(std::size_t index) { panels.at(index).onHide(); }

  ConfigData config;
  Wallet wallet;
  WelcomeChain chain;
  std::vector<OpenPanel> panels;
  std::vector<std::string> reports;
  int initOvers = 0, readyCalls = 0;
  EventHandler initOver = EventHandler::keyed("count", [this](const EventParam*) { ++initOvers; });
};

TEST_F(WelcomeChainTest, EnvelopeThenReadyWithTheCashLayerOn) {
  configure(Json{{"IsOpenRedBag", 1}, {"IsOpenVerify", 0}});
  chain._initNewUser();
  chain._execRedBagStep();  // a second start changes nothing
  EXPECT_TRUE(panels.empty()) << "the envelope waits 0.3 s";
  // Enough frames to get past the 0.3 s delay before the envelope.
  frames(30);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0].name, "RewardRedBagPanel");
  // The starting 500 is cleared before the initial 88 is credited; without the clearing this would
  // read 588.
  EXPECT_EQ(wallet.cash, 88);
  EXPECT_EQ(wallet.diamonds, 0);
  EXPECT_EQ(wallet.golds, 0);
  // The state is 1 while the envelope is showing and becomes 2 when it is closed.
  EXPECT_EQ(chain.NewUserRBState, 1);
  EXPECT_EQ(initOvers, 0);

  close(0);
  EXPECT_EQ(chain.NewUserRBState, 2);
  EXPECT_TRUE(chain.IsLoaded);
  EXPECT_EQ(initOvers, 1);
  EXPECT_EQ(readyCalls, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"pb_dl_qd_init_newuser", "pb_dl_xrhb_show", "pb_dl_xrhb_init",
                                               "pb_dl_xrhb_enter", "pb_dl_xrhb_cl", "pb_dl_qd_init_end"}));
  EXPECT_NE(Storage::getInt(LOCALKEY::NEW_USER, 0), 0);
  // A repeated end of the chain must not call the ready callback a second time.
  chain._initOver();
  EXPECT_EQ(readyCalls, 1) << "the ready callback runs once";
}

TEST_F(WelcomeChainTest, WithoutCashOrScoreModeNoEnvelope) {
  // Both switches must be off: either cash or score mode calls for the envelope.
  configure(Json{{"IsOpenRedBag", 0}, {"isScoreModel", 0}, {"IsOpenVerify", 0}});
  chain._execRedBagStep();
  EXPECT_TRUE(panels.empty());
  EXPECT_TRUE(chain.IsLoaded);
  EXPECT_EQ(wallet.cash, 500) << "nothing is zeroed without the envelope";
}

TEST_F(WelcomeChainTest, VerificationPanelClosedUnverifiedLeavesTheSdkWaiting) {
  configure(Json{{"IsOpenRedBag", 0}, {"isScoreModel", 0}, {"IsOpenVerify", 1}});
  chain._execRedBagStep();
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0].name, "VerifiedPanel");
  EXPECT_EQ(reports, std::vector<std::string>{"pb_dl_sm_enter"});
  // The panel closes with no verification stored, so the chain stops here: it is not loaded and
  // sends no INIT_OVER.
  close(0);
  EXPECT_FALSE(chain.IsLoaded);
  EXPECT_EQ(initOvers, 0);
}

TEST_F(WelcomeChainTest, AnEnvelopeThatCannotOpenDoesNotStopTheChain) {
  // Replaces the fixture's hook with one that refuses and calls none of the callbacks. The chain
  // then gets no hide callback to wait for and must go on by itself to state 2 and the loaded
  // state.
  sdk::rules::ruleHooks().showUI = [](const std::string&, auto, auto, auto) { return false; };
  configure(Json{{"IsOpenRedBag", 1}, {"IsOpenVerify", 0}});
  chain._execRedBagStep();
  frames(30);
  EXPECT_EQ(chain.NewUserRBState, 2);
  EXPECT_TRUE(chain.IsLoaded);
}

}  // namespace
