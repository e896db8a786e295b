// The help button and panel, the age panel and the privacy dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Text.h"
#include "screens/title/AgeTipCompt.h"
#include "screens/title/HelpBtnCompt.h"
#include "screens/title/PanelYinSi.h"
#include "screens/title/ScreenClipboard.h"
#include "screens/title/WxTipPanel.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKManager.h"
#include "sdk/ui/UIMgr.h"
#include "tests/screens/title/TitlePanelFixture.h"

namespace {

// The panel reference arrives through showUI's callback, and openHelp hands it on as a pointer. It
// stays null when the callback has not run by the time showUI returns, so callers assert it before
// use.
class HelpPanels : public TitlePanelTest {
 protected:
  WxTipPanel* openHelp() {
    WxTipPanel* opened = nullptr;
    UIMgr::ins().showUI<WxTipPanel>(WxTipPanel::kName, [&](WxTipPanel& p) { opened = &p; });
    return opened;
  }
};

TEST_F(HelpPanels, TheHelpButtonShowsAfterInitOverOnlyWithHelpOnAndThePanelAllowed) {
  struct Case {
    int openHelp, openRedBag;  // the cash layer on lets CommFun::IsCanShow answer true
    bool shown;
  };
  engine::SceneObject& button = engine::createObject("HelpBtn");
  button.addComponent<HelpBtnCompt>();
  // The button lives through all four rows, so one listener must both hide it and bring it back.
  // In the last row it is inactive when INIT_OVER arrives, so it has to keep listening while
  // hidden.
  for (Case c : {Case{0, 1, false}, Case{0, 0, false}, Case{1, 0, false}, Case{1, 1, true}}) {
    configure({{"IsOpenHelp", c.openHelp}, {"IsOpenRedBag", c.openRedBag}});
    // Starts from the opposite of the expected state, so a listener that does nothing fails in
    // every row: for {1, 0, false} the button is made visible and the event must hide it.
    button.setActive(!c.shown);
    EventMgr::ins().send(EVENT_KEY::INIT_OVER);
    EXPECT_EQ(button.activeSelf(), c.shown) << "help " << c.openHelp << ", envelopes " << c.openRedBag;
  }
  engine::destroyImmediate(button);
  EXPECT_EQ(EventMgr::ins().count(EVENT_KEY::INIT_OVER), 0u) << "the destroyed button still listens";
}

TEST_F(HelpPanels, TheHelpButtonOpensTheHelpPanelWithTheClickSound) {
  engine::SceneObject& button = engine::createObject("HelpBtn");
  button.addComponent<HelpBtnCompt>().onOpenWxTips();
  EXPECT_NE(UIMgr::ins().getExistUI<WxTipPanel>(WxTipPanel::kName), nullptr);
  EXPECT_EQ(sounds, std::vector<Sound>{Sound::BUTTON_CLICK});
}

TEST_F(HelpPanels, TheHelpTextTakesTheGroupIdLiterallyAndTheCopyToastNamesWhatWasCopied) {
  // The values are full of format marks, to show that plain replacement is used. Only the
  // template's %s gives way to the id; the %s and %n inside the id and the template's own 100%d
  // must come out unchanged.
  configure(
      {{"WxPanelContent", "加群 %s 领福利 (100%d 真实)"}, {"QQGroupID", "%s%n123"}, {"WxOfficialName", "Quorbis"}});
  services::MemoryClipboard clipboard;
  screens::installScreenClipboard(&clipboard);
  WxTipPanel* panel = openHelp();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShowPushGame);
  EXPECT_EQ(panel->Lb_Content->text(), "加群 %s%n123 领福利 (100%d 真实)");
  EXPECT_EQ(panel->Lb_AppName->text(), "Quorbis");

  panel->onCopyWxName();
  EXPECT_EQ(clipboard.text(), "Quorbis");
  EXPECT_EQ(toastText(), "复制【Quorbis】成功!");
  panel->onCopyQQ();
  EXPECT_EQ(toastText(), "复制【%s%n123】成功!");

  // A clipboard that keeps nothing (another program owns it): the toast still names the value copied.
  struct DeafClipboard final : services::Clipboard {
    // A toast built by reading the clipboard back would show this text instead of the copied name.
    std::string text() const override { return "someone else's text"; }
    void setText(const std::string&) override {}
  } deaf;
  screens::installScreenClipboard(&deaf);
  panel->onCopyWxName();
  EXPECT_EQ(toastText(), "复制【Quorbis】成功!");

  panel->onConfirmClick();
  // Leaves half a second for the panel to go, so the check does not demand that it vanish within
  // the click.
  seconds(0.5);
  EXPECT_EQ(UIMgr::ins().getExistUI<WxTipPanel>(WxTipPanel::kName), nullptr);
}

TEST_F(HelpPanels, AnEmptyHelpTemplateKeepsTheTextOfThePanel) {
  // Sets the group id but no WxPanelContent. The id must then stay out of the text, and the %s
  // still found there shows that the panel's own wording survived.
  configure({{"QQGroupID", "12345"}});
  WxTipPanel* panel = openHelp();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Lb_Content->text().find("12345"), std::string::npos);
  EXPECT_NE(panel->Lb_Content->text().find("%s"), std::string::npos) << "the template's own text was replaced";
}

TEST_F(HelpPanels, TheAgePanelOpensOnlyWithItsSwitchAndClosesByItsButton) {
  // The switched-off case comes first, while no age panel can be left over from an opening, so the
  // null lookup really tells that OpenAgeTipView did nothing.
  configure({{"IsOpenAgeTip", 0}});
  SDKManager::OpenAgeTipView();
  EXPECT_EQ(UIMgr::ins().getExistUI<AgeTipCompt>(AgeTipCompt::kName), nullptr);
  configure({{"IsOpenAgeTip", 1}});
  SDKManager::OpenAgeTipView();
  AgeTipCompt* panel = UIMgr::ins().getExistUI<AgeTipCompt>(AgeTipCompt::kName);
  ASSERT_NE(panel, nullptr);
  panel->OnBtnClose();
  seconds(0.5);
  EXPECT_EQ(UIMgr::ins().getExistUI<AgeTipCompt>(AgeTipCompt::kName), nullptr);
}

TEST_F(HelpPanels, ThePrivacyDialogShowsItsStyleAndAnswersOnceThenCloses) {
  engine::SceneObject* dialog = engine::instantiate("screens/title/PanelYinSi");
  ASSERT_NE(dialog, nullptr);
  PanelYinSi& yinSi = *dialog->getComponent<PanelYinSi>();
  yinSi.SetStyle(true);
  for (const auto& o : yinSi.Btn1ShowList) EXPECT_FALSE(o->activeSelf());
  for (const auto& o : yinSi.Btn2ShowList) EXPECT_TRUE(o->activeSelf());
  // Switching back checks that SetStyle also shows what it hid before, and does not merely hide
  // one of the lists.
  yinSi.SetStyle(false);
  for (const auto& o : yinSi.Btn1ShowList) EXPECT_TRUE(o->activeSelf());
  for (const auto& o : yinSi.Btn2ShowList) EXPECT_FALSE(o->activeSelf());

  std::vector<bool> answers;
  yinSi.SetCloseCallback([&answers](bool accepted) { answers.push_back(accepted); });
  // The dialog is expected to be gone after the next frame, so the raw pointer can't be asked any
  // more; the handle can still tell.
  engine::Handle<engine::SceneObject> held(dialog);
  yinSi.OnBtnClose();
  // No frame has run since the close, so the dialog still exists and takes this press. The first
  // press decides: answers holds the single false and no true after it.
  yinSi.OnBtnYes();  // pressed while closing
  frames(1);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(held.alive());
}

}  // namespace
