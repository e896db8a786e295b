/*
 * Drives the UIMgr entry points that open particular dialogs: toast, automatic tip, promotion,
 * forced update, notice and withdrawal failure. The configuration hooks read and write one map in
 * the fixture, so a test sets a key, calls the entry and checks the panel, the stored counters or
 * the map itself. Counters in Storage and RingStorage outlast a single call, so the table tests
 * set them again for each case. Panels also have to be closed between rounds, or the next check
 * would find the old one.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "sdk/events/EventMgr.h"
#include "sdk/lang/Language.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/NotifyPanel.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/ToastTipCompt.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiSeams.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class PanelEntries : public sdktest::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    sdk::ui::uiSeams().hasConfig = [] { return true; };
    sdk::ui::uiSeams().configText = [this](std::string_view key) -> std::optional<std::string> {
      auto it = config.find(std::string(key));
      // A missing key gives nullopt, which callers can tell apart from an empty value.
      if (it == config.end()) return std::nullopt;
      return it->second;
    };
    // Writes to the map that configText reads, so a value changed by the called code is visible
    // both to later lookups and to the test.
    sdk::ui::uiSeams().manuallySetConf = [this](std::string_view key, std::string_view value) {
      config[std::string(key)] = std::string(value);
    };
  }
  PromptCompt* prompt() { return UIMgr::ins().getExistUI<PromptCompt>("PromptPanel"); }
  void closePrompt() {
    if (PromptCompt* p = prompt()) p->hide(false);
    // Hiding does not remove the panel at once. The two frames let it go before the next prompt()
    // lookup.
    frames(2);
  }
  std::map<std::string, std::string> config;
};

TEST_F(PanelEntries, ASecondToastWithinItsRiseRestartsAndOnlyTheSecondCompletes) {
  engine::SceneObject* toast = root()->find("ToastTip");
  ASSERT_NE(toast, nullptr);
  ToastTipCompt* compt = toast->getComponent<ToastTipCompt>();
  UIMgr::ins().ShowToastTip("第一条");
  EXPECT_TRUE(toast->activeSelf());
  frames(6);  // 0.1 s: still rising
  EXPECT_GT(compt->alphaGroup->alpha, 0);
  UIMgr::ins().ShowToastTip("余额：%s", std::string("3.5"), 1.0f);
  EXPECT_EQ(compt->Lb_Tips->text(), "余额：3.5");
  // The second toast starts from the beginning again: alpha 0, scale 0.7 and height 0, whatever
  // the first had reached.
  EXPECT_EQ(compt->alphaGroup->alpha, 0);
  EXPECT_FLOAT_EQ(toast->transform().localScale().x, 0.7f);
  EXPECT_EQ(toast->transform().localPosition().y, 0);
  // The first toast began 0.1 s before the second, so its end falls 1.65 s from here. A timer left
  // over from it would hide the toast now. The second ends 0.1 s later, within the next 0.2 s.
  seconds(1.75 - 0.1);  // when the first toast would have ended
  EXPECT_TRUE(toast->activeSelf());
  seconds(0.2);
  EXPECT_FALSE(toast->activeSelf());
  EXPECT_NEAR(toast->transform().localPosition().y, 150, 0.01);
}

TEST_F(PanelEntries, TheAutomaticTipDialogCountsDialogsNotAds) {
  struct Case {
    const char* value;
    int ads;
    int passes;
    int shownDialogs;
  };
  // The fields are minimum ads, interval, maximum dialogs and text. In the first row count 0
  // passes and becomes 1. Since only a shown dialog raises the count, it stays at 1, no multiple
  // of 2, and the other three passes show nothing. In the second row interval 0 sets no spacing,
  // so the counts 0 and 1 show and the maximum of 2 stops the rest.
  const Case cases[] = {
      {"3;2;5;看完视频记得领奖励哦", 3, 4, 1},  // shows at count 0 only: 1 is no multiple of 2
      {"3;0;2;看完视频记得领奖励哦", 3, 4, 2},  // each time until the maximum
      {"3;0;2;看完视频记得领奖励哦", 2, 4, 0},  // too few ads
      {"3;0;2", 5, 2, 0},                       // too few entries
  };
  for (const Case& c : cases) {
    // The counter is stored, so without this reset a case would go on from the count of the
    // previous one.
    Storage::setInt(LOCALKEY::AUTO_POP_DIALOG_CT, 0);
    Storage::setInt(LOCALKEY::SHOW_AD_CT, c.ads);
    config["AutoPopTips"] = c.value;
    int opened = 0;
    for (int i = 0; i < c.passes; ++i) {
      UIMgr::ins().CheckAndShowAutoPopTipsDialog();
      if (prompt()) {
        ++opened;
        EXPECT_EQ(prompt()->Lb_Content->text(), "看完视频记得领奖励哦");
        EXPECT_TRUE(prompt()->Obj_CloseIconBtn->activeSelf());
      }
      closePrompt();
    }
    EXPECT_EQ(opened, c.shownDialogs) << c.value << " ads " << c.ads;
    EXPECT_EQ(Storage::getInt(LOCALKEY::AUTO_POP_DIALOG_CT, 0), c.shownDialogs);
  }
}

TEST_F(PanelEntries, ThePromotionPanelOpensOnlyBelowTheDailyLimitAndCountsBeforeOpening) {
  struct Case {
    int pushTimes;
    bool gate;
    bool picked;
    bool opens;
  };
  config["PushADLimit"] = "2";
  // With a limit of 2, a count of 1 still opens and becomes 2, while a count of 2 is refused and
  // stays. The last two cases are below the limit but fail at the gate or for lack of a game, and
  // leave the count at 0.
  for (const Case c : {Case{1, true, true, true}, Case{2, true, true, false}, Case{0, false, true, false},
                       Case{0, true, false, false}}) {
    RingStorage::day().setInt(LOCALKEY::PUSH_TIMES, c.pushTimes);
    // Also requires from to be 2, so the case opens only if the argument of ShowPushGameInternal
    // arrives here unchanged.
    sdk::ui::uiSeams().isCanShowPushInsert = [c](int from) { return c.gate && from == 2; };
    sdk::ui::uiSeams().pushFromWeight = [c]() -> std::shared_ptr<sdk::ports::PushGameItem> {
      return c.picked ? std::make_shared<sdk::ports::PushGameItem>() : nullptr;
    };
    UIMgr::ins().ShowPushGameInternal(2);
    EXPECT_EQ(UIMgr::ins().getExistUI<Panel>("PushInternal") != nullptr, c.opens) << c.pushTimes;
    EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::PUSH_TIMES, 0), c.pushTimes + (c.opens ? 1 : 0));
    UIMgr::ins().RemoveAllExistingUi();
    frames(1);
  }
}

TEST_F(PanelEntries, FlightIconCountsFollowTheAmount) {
  struct Case {
    float amount;
    int icons;
  };
  // Above 1 the amount is cut to a whole number and capped: 7.9 gives 7 and 40 gives 15. An amount
  // of 1 gives 15, not 1. Below that, 0.58 gives 10 and 0.6 gives 15, so the amount is not rounded
  // to one decimal first.
  for (const Case c :
       {Case{0.5f, 10}, Case{0.6f, 15}, Case{1, 15}, Case{7.9f, 7}, Case{15, 15}, Case{40, 15}, Case{0.58f, 10}})
    EXPECT_EQ(UIMgr::MulRedBagIconCountByShopType(c.amount), c.icons) << c.amount;
  bool arrived = false;
  UIMgr::ins().ShowMulRedBagAniByShopType(sdk::ports::EShopType::Gold, 2, {}, {}, [&] { arrived = true; });
  EXPECT_TRUE(arrived);  // the stand-in flight ends at once
}

TEST_F(PanelEntries, TheForcedUpdateSwitchesTheCashLayerOffEndsTheStartAndCannotBeClosed) {
  int initOver = 0, jumps = 0;
  EventMgr::ins().register_(EVENT_KEY::INIT_OVER,
                            EventHandler::keyed("test.init", [&](const EventParam*) { ++initOver; }), this);
  sdk::ui::uiSeams().jumpToUpdateView = [&] { ++jumps; };
  UIMgr::ins().ShowForceUpdateView();
  EXPECT_EQ(config["IsOpenRedBag"], "0");
  EXPECT_EQ(initOver, 1);
  ASSERT_NE(prompt(), nullptr);
  EXPECT_EQ(prompt()->Lb_Content->text(), Language::G_TIPS_7());
  EXPECT_FALSE(prompt()->Obj_CloseBtn->activeSelf());
  EXPECT_FALSE(prompt()->Obj_CloseIconBtn->activeSelf());
  seconds(0.2);
  // Confirming runs the jump but must not close the panel, unlike an ordinary prompt. The taps and
  // the half second after it give other ways of closing their chance.
  prompt()->Obj_ConfirmBtn->getComponent<ui::Button>()->click();
  tap(30, 30);
  tap(360, 200);  // on the mask, outside the margin: a mask tap would close an ordinary panel
  seconds(0.5);
  EXPECT_EQ(jumps, 1);
  EXPECT_NE(prompt(), nullptr);  // still open
}

TEST_F(PanelEntries, TheNoticeShowsTheConfiguredRecordAndRemembersTheToggle) {
  for (bool toggled : {false, true}) {
    // The record is id;title;text. The id becomes part of the storage key, as n2 gives nf-n2, so
    // dismissing one notice does not affect the next.
    config["NotifyMsg"] = toggled ? "n2;停服公告;今晚维护一小时" : "n1;活动公告;新关卡上线啦";
    UIMgr::ins().ShowNotifyPanel();
    auto* notice = UIMgr::ins().getExistUI<NotifyPanel>("NotifyPanel");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShowBanner);
    EXPECT_EQ(notice->Lb_Title->text(), toggled ? "停服公告" : "活动公告");
    if (toggled) notice->tog_isclose->setIsOn(true);
    seconds(0.2);
    notice->onConfirmClick();
    frames(2);
    EXPECT_EQ(Storage::getBool(toggled ? "nf-n2" : "nf-n1", false), toggled);
  }
  // One field instead of three is reported as an error. Comparing rfind(text, 0) with 0 tests the
  // start of the message only, so its ending may vary.
  config["NotifyMsg"] = "only-an-id";
  UIMgr::ins().ShowNotifyPanel();
  EXPECT_EQ(lastReport("pb_comm_err").at("ErrMsg").rfind("Code:10002|Msg:NotifyPanel:", 0), 0u);
}

TEST_F(PanelEntries, TheWithdrawalFailureGoesToTheCashFeaturesWhichAnswerBothCallbacksWhenAbsent) {
  std::vector<std::string> calls;
  UIMgr::ins().ShowTXFail(
      "TxOKPanel", [&] { calls.push_back("show"); }, [&] { calls.push_back("hide"); });
  // No frame runs in between, so both callbacks are answered within the call, show before hide.
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
}

}  // namespace
