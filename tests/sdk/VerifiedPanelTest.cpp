/*
 * Drives the identity verification panel through its real buttons and the mask, with verification
 * switched on in the configuration. The point is what closing does: an unverified player's
 * application is asked to quit, while a verified player just loses the panel. Engine time must
 * advance after opening or closing before the outcome can be checked.
 */
#include <gtest/gtest.h>

#include "core/util/UtilityEnv.h"
#include "platform/engine/Frame.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/identity/VerifiedPanel.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/UIMgr.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class VerifiedPanelTest : public sdktest::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    utilityEnv().persistentDataPath = (folder / "data").string();
    config.SetLocal(Json{{"IsOpenVerify", 1}});
    // Installed by address; TearDown withdraws it while the member still exists.
    sdk::config::setCurrentConfig(&config);
    sdk::rules::ruleHooks().toast = [this](const std::string& text) { toasts.push_back(text); };
  }
  void TearDown() override {
    sdk::config::setCurrentConfig(nullptr);
    PanelFixture::TearDown();
  }
  // Catches the panel from the setup callback and lets half a second pass. If that callback did
  // not run, the result is null, which is why callers assert on it first.
  VerifiedPanel* open() {
    VerifiedPanel* panel = nullptr;
    UIMgr::ins().showUI<VerifiedPanel>("VerifiedPanel", [&](VerifiedPanel& p) { panel = &p; });
    seconds(0.5);
    return panel;
  }

  ConfigData config;
  std::vector<std::string> toasts;
};

TEST_F(VerifiedPanelTest, OpensWithEmptyFieldsAndNoBanner) {
  VerifiedPanel* panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->inputName);
  ASSERT_TRUE(panel->inputNumber);
  EXPECT_FALSE(panel->IsShowBanner);
  EXPECT_TRUE(panel->inputName->text().empty());
  // Only the name is filled in, so confirming gets past the name check and stops at the missing id
  // number with a single toast.
  panel->inputName->setText("张三");
  panel->onConfirmBtn();
  EXPECT_EQ(toasts, std::vector<std::string>{"请输入您的身份证号码"});
  EXPECT_EQ(sounds.back(), Sound::BUTTON_CLICK);
}

TEST_F(VerifiedPanelTest, ClosingUnverifiedQuitsTheApplication) {
  VerifiedPanel* panel = open();
  ASSERT_NE(panel, nullptr);
  panel->onCloseBtn();
  seconds(0.2);
  EXPECT_TRUE(engine::quitRequested());
  EXPECT_EQ(UIMgr::ins().getExistUI<VerifiedPanel>("VerifiedPanel"), nullptr);
}

TEST_F(VerifiedPanelTest, ClosingVerifiedJustCloses) {
  // The verified state is prepared in both places, the stored flag and the saved record, before
  // the panel opens.
  Storage::setBool(LOCALKEY::VERIFIED, true);
  ASSERT_TRUE(sdk::identity::saveTesterRecord());
  VerifiedPanel* panel = open();
  ASSERT_NE(panel, nullptr);
  panel->onCloseBtn();
  seconds(0.2);
  EXPECT_FALSE(engine::quitRequested());
  EXPECT_EQ(UIMgr::ins().getExistUI<VerifiedPanel>("VerifiedPanel"), nullptr);
}

TEST_F(VerifiedPanelTest, AMaskTapOfAnUnverifiedPlayerQuitsToo) {
  ASSERT_NE(open(), nullptr);
  tap(360, 100);  // on the mask, below the content, inside the screen margin rule
  seconds(0.2);
  EXPECT_TRUE(engine::quitRequested());
}

}  // namespace
