/*
 * Checks how LoadMgr loads dependencies from a manifest and finds text assets, and how the play
 * time dialog leads to verification. The managers are singletons, and the tests steer them through
 * the uiSeams hooks, whose lambdas read local flags. Score mode decides which manifest entry
 * counts: "wz" without it, "jf" with it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/ui/LoadMgr.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiSeams.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class Loader : public sdktest::PanelFixture {};

TEST_F(Loader, DependenciesLoadOncePerModeAndASwitchUnloadsEveryBundle) {
  const std::filesystem::path copy = useTemplateCopy();
  std::filesystem::create_directories(copy / "AB/Android/shared");
  // Only "shared" gets a folder. "jf" also names "missing", so the list has two entries in both
  // modes.
  std::ofstream(copy / "AB/Android/Android.json")
      << R"({"AssetBundleManifest": {"wz": ["shared"], "jf": ["shared", "missing"]}})";
  bool score = false;
  sdk::ui::uiSeams().hasConfig = [] { return true; };
  // Captured by reference, so setting score later changes the answer without installing the hook
  // again.
  sdk::ui::uiSeams().isScoreModel = [&] { return score; };

  LoadMgr::ins().loadDependencies();
  ASSERT_EQ(LoadMgr::ins().loadList().size(), 2u);  // the manifest and "shared"
  // This shared pointer keeps the bundle object alive, so its loaded flag can still be read after
  // the mode switch.
  const std::shared_ptr<AssetBundle> first = LoadMgr::ins().loadList()[1];
  LoadMgr::ins().loadDependencies();
  EXPECT_EQ(LoadMgr::ins().loadList()[1], first);  // not loaded again
  EXPECT_TRUE(first->loaded);

  score = true;
  LoadMgr::ins().loadDependencies();
  EXPECT_FALSE(first->loaded);
  EXPECT_EQ(LoadMgr::ins().loadList().size(), 2u);  // "missing" is reported and skipped
  EXPECT_EQ(lastReport("pb_comm_err").at("ErrMsg"), "no bundle missing");
  EXPECT_TRUE(log->containsText("加载AB包错误!no bundle missing"));
}

TEST_F(Loader, TextAssetsDecodeTheirDataAndAMissingOneIsLogged) {
  EXPECT_TRUE(LoadMgr::ins().GetBaseStrByPath("Quorbis/Config/LanguageCN/LanguageConfig"));
  EXPECT_FALSE(LoadMgr::ins().GetBaseStrByPath("Quorbis/Config/Nothing"));
  EXPECT_TRUE(log->containsText("获取配置Quorbis/Config/Nothing错误!"));
  EXPECT_FALSE(LoadMgr::ins().GetBaseStrByPath("../../etc/passwd"));  // no way out of the asset roots
}

TEST_F(Loader, ThePlayTimeDialogVerifiesOrQuits) {
  bool verified = false, continued = false;
  sdk::ui::uiSeams().isVerified = [&] { return verified; };
  UIMgr::ins().ShowAntiAddiction(0, [&] { continued = true; });
  auto* prompt = UIMgr::ins().getExistUI<PromptCompt>("PromptPanel");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Lb_Confirm->text(), "认证");
  EXPECT_EQ(prompt->Lb_Close->text(), "退出");
  EXPECT_TRUE(prompt->Obj_ConfirmBtn->activeSelf());
  seconds(0.2);
  prompt->onConfirmClick();
  auto* verify = UIMgr::ins().getExistUI<Panel>("VerifiedPanel");
  ASSERT_NE(verify, nullptr);
  // Verification succeeds while its panel is open. Hiding that panel then runs the continuation
  // and removes the prompt below it.
  verified = true;
  seconds(0.2);
  verify->hide(true);
  frames(3);
  EXPECT_TRUE(continued);
  EXPECT_EQ(UIMgr::ins().getExistUI<PromptCompt>("PromptPanel"), nullptr);

  // Kind 1 offers no confirm button, unlike kind 0 above.
  UIMgr::ins().ShowAntiAddiction(1, {});
  EXPECT_FALSE(UIMgr::ins().getExistUI<PromptCompt>("PromptPanel")->Obj_ConfirmBtn->activeSelf());
}

}  // namespace
