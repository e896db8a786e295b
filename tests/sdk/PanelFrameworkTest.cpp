/*
 * Exercises the panel life cycle in UIMgr: finding a template through LoadMgr, creating or reusing
 * the one instance, animating it in, closing it and reporting each step. The fixture's lists of
 * shown and hidden panels, sounds and reports let the tests check order as well as outcome. The
 * opening callback runs inside showUI, the shown notice comes when the animation is over, and
 * removal needs a few frames after a close. Later tests cover failed loads, bundle switches and
 * the template folders, some of them on a copy of the templates whose files they move or add.
 */
#include <gtest/gtest.h>

#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/lang/Language.h"
#include "sdk/ui/Names.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiSeams.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class PanelFramework : public sdktest::PanelFixture {
 protected:
  // Opens "PromptPanel" with that content and returns the panel.
  engine::Handle<PromptCompt> openPrompt(const std::string& content) {
    // A handle turns false once its object is destroyed, so tests can check it after a close,
    // where a raw pointer would dangle. It stays empty if the callback never ran.
    engine::Handle<PromptCompt> opened;
    UIMgr::ins().showUI<PromptCompt>("PromptPanel", [&](PromptCompt& p) {
      p.init(content);
      opened = &p;
    });
    return opened;
  }
  static void click(const engine::Handle<engine::SceneObject>& o) {
    // A failed assertion in a helper leaves only the helper. The calling test carries on.
    ASSERT_TRUE(o);
    o->getComponent<ui::Button>()->click();
  }
};

TEST_F(PanelFramework, PromptOpensAnimatesConfirmsAndLeavesNothingBehind) {
  engine::Handle<PromptCompt> prompt = openPrompt("本局奖励已发放");
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->object().name(), "PromptPanel");
  EXPECT_EQ(prompt->object().parent(), root());
  EXPECT_EQ(prompt->Lb_Content->text(), "本局奖励已发放");
  EXPECT_EQ(prompt->Lb_Confirm->text(), Language::G_Prompt_Tips2());
  // The panel exists and has its texts, but it counts as shown only after its animation, which
  // starts at scale 0.
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(prompt->ui->transform().localScale().x, 0);

  seconds(0.2);
  EXPECT_EQ(shown, std::vector<std::string>{"PromptPanel"});
  EXPECT_FLOAT_EQ(prompt->ui->transform().localScale().x, 1);
  EXPECT_NEAR(prompt->maskImg->alpha(), 0.8f, 0.01f);

  click(prompt->Obj_ConfirmBtn);
  EXPECT_EQ(sounds, std::vector<Sound>{Sound::BUTTON_CONFIRM});  // no close sound without a callback
  // The click only starts the close. The hidden notice and the destruction follow in the next
  // frames.
  EXPECT_TRUE(hidden.empty());
  frames(2);
  EXPECT_EQ(hidden, std::vector<std::string>{"PromptPanel"});
  EXPECT_FALSE(prompt);
  EXPECT_EQ(root()->find("PromptPanel"), nullptr);
  EXPECT_EQ(UIMgr::ins().getExistUI<PromptCompt>("PromptPanel"), nullptr);
  EXPECT_FALSE(UIMgr::ins().IsHavaOpendUI());

  // After a full close the name must be free again, so this opening has to build a new object and
  // report a second open.
  engine::Handle<PromptCompt> next = openPrompt("再来一次");
  ASSERT_TRUE(next);
  EXPECT_EQ(root()->find("PromptPanel"), &next->object());
  EXPECT_EQ(reportIds(),
            (std::vector<std::string>{"pb_PromptPanel_open", "pb_PromptPanel_close", "pb_PromptPanel_open"}));
}

TEST_F(PanelFramework, TheGenericDialogClosesWithTheCloseSoundAfterTheConfirmSound) {
  UIMgr::ins().ShowPromptDialog("确定吗？", {}, true);
  auto* prompt = UIMgr::ins().getExistUI<PromptCompt>("PromptPanel");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Lb_Content->fontSize, 32);
  EXPECT_TRUE(prompt->Obj_CloseIconBtn->activeSelf());
  seconds(0.2);
  click(prompt->Obj_ConfirmBtn);
  frames(2);
  // The generic dialog plays the close sound as well, whereas the prompt opened directly above,
  // without a callback, played only the confirm sound.
  EXPECT_EQ(sounds, (std::vector<Sound>{Sound::BUTTON_CONFIRM, Sound::BUTTON_CLOSE}));
  EXPECT_EQ(hidden, std::vector<std::string>{"PromptPanel"});
}

TEST_F(PanelFramework, OpeningAnOpenPanelAgainReinitialisesTheOneInstanceAndCallsTheNewCallback) {
  engine::Handle<PromptCompt> first = openPrompt("第一次");
  seconds(0.2);
  int secondCalls = 0;
  PromptCompt* second = nullptr;
  UIMgr::ins().showUI<PromptCompt>("PromptPanel", [&](PromptCompt& p) {
    ++secondCalls;
    second = &p;
    p.init("第二次");
  });
  // The new callback has already run when showUI returns, and it received the existing instance.
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(second, first.get());
  EXPECT_EQ(first->Lb_Content->text(), "第二次");
  EXPECT_EQ(first->ui->transform().localScale().x, 0);  // animates in again
  int named = 0;
  // Counts the children by name, adding 1 for each match, since find returns a single object and
  // would not reveal a duplicate.
  for (engine::Transform* child : root()->transform().children()) named += child->object().name() == "PromptPanel";
  EXPECT_EQ(named, 1);
  seconds(0.2);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(PanelFramework, AMissingTemplateReportsTheOpeningThenTheBundleErrorAndCallsNothing) {
  bool called = false;
  // All three callbacks set the same flag, so one check covers them, and the half second leaves
  // time for a delayed call.
  UIMgr::ins().showUI<Panel>(
      "NoSuchPanel", [&](Panel&) { called = true; }, [&] { called = true; }, [&] { called = true; });
  seconds(0.5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(shown.empty());
  // The opening is reported before the template is looked up, so it appears even though no panel
  // follows.
  EXPECT_EQ(reportIds(), (std::vector<std::string>{"pb_NoSuchPanel_open", "pb_dl_popui_err", "pb_comm_err"}));
  EXPECT_EQ(lastReport("pb_dl_popui_err").at("ErrMsg"), "Get[NoSuchPanel]Err:0");
  EXPECT_EQ(lastReport("pb_comm_err").at("ErrMsg"), "Code:10008|Msg:Get[NoSuchPanel] Err:0");
  EXPECT_EQ(UIMgr::ins().openCount(), 0u);
}

TEST_F(PanelFramework, ATemplateWithoutTheAskedPanelIsDestroyedAndReported) {
  bool called = false;
  // The template exists but carries no PromptCompt. The object made from it must not stay under
  // the root or in the list of open panels.
  UIMgr::ins().showUI<PromptCompt>("VerifiedPanel", [&](PromptCompt&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(log->contains("没监测到panel,请检查继承关系!")) << "log";
  EXPECT_EQ(lastReport("pb_dl_popui_err").at("ErrMsg"), "没监测到panel:VerifiedPanel");
  EXPECT_EQ(root()->find("VerifiedPanel"), nullptr);
  EXPECT_EQ(UIMgr::ins().openCount(), 0u);
}

TEST_F(PanelFramework, AMaskTapClosesOnlyOutsideTheScreenMargin) {
  struct Case {
    float x;
    bool closes;
  };
  // The margin ends between 30 and 40 at the left edge: a tap at 30 is ignored and logged, one at
  // 40 closes with the close sound.
  for (const Case c : {Case{30, false}, Case{40, true}}) {
    sounds.clear();
    hidden.clear();
    engine::Handle<PromptCompt> prompt = openPrompt("点遮罩");
    seconds(0.2);
    tap(c.x, 640);
    frames(2);
    EXPECT_EQ(static_cast<bool>(prompt), !c.closes) << c.x;
    EXPECT_EQ(!hidden.empty(), c.closes) << c.x;
    EXPECT_EQ(sounds == std::vector<Sound>{Sound::BUTTON_CLOSE}, c.closes) << c.x;
    if (!c.closes) {
      EXPECT_TRUE(log->containsText("MaskClicker,OnMaskClick,Click out"));
      // The ignored tap left the panel open, so it is closed by hand. Otherwise the next round
      // would reuse this instance.
      prompt->hide(false);
      frames(2);
    }
  }
}

TEST_F(PanelFramework, AReopenedPromptWithoutCallbacksNeverRunsTheOldAction) {
  int oldAction = 0;
  UIMgr::ins().ShowPromptDialog(
      "旧的提示", [&](PromptCompt&) { ++oldAction; }, false);
  seconds(0.2);
  // Reopens the instance that still holds the first dialog's action. Initialising it without
  // callbacks has to replace that action by the default, which only closes.
  engine::Handle<PromptCompt> prompt = openPrompt("新的提示");
  click(prompt->Obj_ConfirmBtn);
  frames(2);
  EXPECT_EQ(oldAction, 0);
  EXPECT_FALSE(prompt);  // closed by the default action
}

TEST_F(PanelFramework, SwitchingBundlesDropsEveryOpenPanelWhetherTheOldBundleIsLoadedOrNot) {
  bool scoreMode = false;
  sdk::ui::uiSeams().hasConfig = [] { return true; };
  sdk::ui::uiSeams().isScoreModel = [&] { return scoreMode; };
  // Covers both orders: UIMgr unloads the old bundle itself, or the loader has already reset it.
  // In the second case the open panels still have to go, although no loaded old bundle is left to
  // trigger it.
  for (bool alreadyUnloaded : {false, true}) {
    scoreMode = false;
    UIMgr::ins().PreLoadAB({});
    engine::Handle<PromptCompt> prompt = openPrompt("wz");
    ASSERT_TRUE(prompt);
    ASSERT_EQ(UIMgr::ins().mainAB()->name, "wz");
    scoreMode = true;
    if (alreadyUnloaded) LoadMgr::ins().ResetRootAssetBundle();  // the loader's reset runs first
    bool done = false;
    // The switch may complete after the call, so done is checked only after a frame.
    UIMgr::ins().PreLoadAB([&] { done = true; });
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(prompt) << alreadyUnloaded;
    EXPECT_EQ(UIMgr::ins().openCount(), 0u);
    EXPECT_FALSE(UIMgr::ins().IsHavaOpendUI());
    EXPECT_EQ(UIMgr::ins().mainAB()->name, "jf");
    EXPECT_EQ(LoadMgr::ins().GetPrefabByName("PromptPanel"),
              "AB/Android/jf/Quorbis/Prefabs/Template1/Panels/PromptPanel");
  }
}

TEST_F(PanelFramework, ABundleThatFailedToLoadIsTriedAgainAtTheNextOpening) {
  const std::filesystem::path copy = useTemplateCopy();
  // Moving the folder away makes the load fail and leaves mainAB null.
  std::filesystem::rename(copy / "AB/Android/wz", copy / "AB/Android/wz-away");
  UIMgr::ins().PreLoadAB({});
  EXPECT_EQ(UIMgr::ins().mainAB(), nullptr);
  std::filesystem::rename(copy / "AB/Android/wz-away", copy / "AB/Android/wz");
  // No second PreLoadAB is called, so the opening itself has to retry the load. A remembered
  // failure would leave the handle empty.
  engine::Handle<PromptCompt> prompt = openPrompt("又能打开了");
  EXPECT_TRUE(prompt);
}

TEST_F(PanelFramework, ScorePanelsComeFromTheScoreFolderOfTheTemplateRoot) {
  const std::filesystem::path copy = useTemplateCopy();
  std::filesystem::create_directories(copy / "AB/Android/jf/Quorbis/Prefabs/Template2/PanelsScore");
  std::filesystem::copy_file(copy / "AB/Android/jf/Quorbis/Prefabs/Template1/Panels/PromptPanel.json",
                             copy / "AB/Android/jf/Quorbis/Prefabs/Template2/PanelsScore/PromptPanel.json");
  sdk::ui::uiSeams().hasConfig = [] { return true; };
  sdk::ui::uiSeams().isScoreModel = [] { return true; };
  sdk::ui::uiSeams().resPathId = [] { return 2; };
  // Names only PromptPanel as a score panel. That one resolves to PanelsScore while NotifyPanel
  // stays in Panels, both under Template2, which follows from resPathId 2.
  sdk::ui::uiSeams().scorePanel = [](std::string_view name) { return name == "PromptPanel"; };
  // Runs after the hooks are installed, because the root path depends on their answers.
  LoadMgr::ins().init();
  EXPECT_EQ(LoadMgr::ins().resRootPath(), "Quorbis/Prefabs/Template2/");
  EXPECT_EQ(LoadMgr::ins().loadPanel("PromptPanel"), "Quorbis/Prefabs/Template2/PanelsScore/PromptPanel");
  EXPECT_EQ(LoadMgr::ins().loadPanel("NotifyPanel"), "Quorbis/Prefabs/Template2/Panels/NotifyPanel");
  // The file copied above is the prompt in the score folder, so opening it shows that the computed
  // path leads to a usable template.
  engine::Handle<PromptCompt> prompt = openPrompt("积分");
  EXPECT_TRUE(prompt);
}

TEST_F(PanelFramework, EveryPanelTheSystemOpensHasATemplateInBothBundles) {
  // Panel types of the layers above the SDK (the screens' help and age panels) are not linked here: the plain
  // panel stands in for them.
  for (const char* above : {"WxTipPanel", "AgeTipCompt"})
    if (!engine::isComponentTypeRegistered(above)) engine::registerComponentType<Panel>(above);
  sdk::ui::uiSeams().hasConfig = [] { return true; };
  for (bool score : {false, true}) {
    sdk::ui::uiSeams().isScoreModel = [score] { return score; };
    UIMgr::ins().PreLoadAB({});
    for (std::string_view name : kOpenedPanels) {
      // A name is looked up first and then really opened, so a template that exists but carries no
      // panel component fails as well. Asking for the base type Panel accepts whichever derived
      // panel the template holds.
      EXPECT_TRUE(LoadMgr::ins().GetPrefabByName(name)) << name << (score ? " jf" : " wz");
      bool opened = false;
      UIMgr::ins().showUI<Panel>(std::string(name), [&](Panel&) { opened = true; });
      EXPECT_TRUE(opened) << name;
    }
    // Empties the screen before the other bundle is loaded, so the second round cannot pass by
    // reusing panels of the first.
    UIMgr::ins().RemoveAllExistingUi();
    frames(1);
  }
}

}  // namespace
