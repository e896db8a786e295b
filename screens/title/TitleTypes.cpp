/*
 * Registers the title's component types and button operations under text names. A type's optional
 * reader copies template fields into the component's public handles, and an operation ties a
 * "Type.method" name to a member function. The strings are separate from the C++ names: renaming a
 * method here does not rename its operation, so templates that name it keep working only while the
 * string stays the same. A new button action needs its own operation line besides the method.
 */
#include "screens/title/TitleTypes.h"

#include "platform/engine/Templates.h"
#include "platform/ui/TemplateActions.h"
#include "platform/ui/Text.h"
#include "screens/title/AgeTipCompt.h"
#include "screens/title/HelpBtnCompt.h"
#include "screens/title/PanelLoading.h"
#include "screens/title/PanelMain.h"
#include "screens/title/PanelYinSi.h"
#include "screens/title/WxTipPanel.h"

namespace screens {
namespace {

// For labels a template may leave out: a missing key gives an empty handle, which the panels' code
// has to accept. PanelMain, for example, skips the version text when its handle is empty.
engine::Handle<ui::Text> optionalText(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.component<ui::Text>(key) : engine::Handle<ui::Text>{};
}

}  // namespace

void registerTitleComponentTypes() {
  engine::registerComponentType<PanelMain>("PanelMain", [](PanelMain& p, const engine::TemplateFields& f) {
    p.gameVersionText = optionalText(f, "gameVersionText");
    p.imageSelect = f.object("imageSelect");
    p.TextLoading = f.object("TextLoading");
    p.BtnStart = f.object("BtnStart");
    p.BtnWechatLogin = f.object("BtnWechatLogin");
    p.BtnAppleLogin = f.object("BtnAppleLogin");
    p.BtnGustLogin = f.object("BtnGustLogin");
    // Only the exact text "EN" selects English; a missing field, "en" or any other value gives CN.
    p.language = f.get<std::string>("language", "CN") == "EN" ? sdk_api::ELanguage::EN : sdk_api::ELanguage::CN;
  });
  // These names cover the public button actions. onSdkReady and _loadOver have none because the
  // SDK callback drives them, not a button.
  ui::registerOperation<PanelMain>("PanelMain.playGame", &PanelMain::playGame);
  ui::registerOperation<PanelMain>("PanelMain.OnNormalLogin", &PanelMain::OnNormalLogin);
  ui::registerOperation<PanelMain>("PanelMain.OnWxLogin", &PanelMain::OnWxLogin);
  ui::registerOperation<PanelMain>("PanelMain.OnAppleLogin", &PanelMain::OnAppleLogin);
  ui::registerOperation<PanelMain>("PanelMain.onBtnSelect", &PanelMain::onBtnSelect);
  ui::registerOperation<PanelMain>("PanelMain.onLookBtn1", &PanelMain::onLookBtn1);
  ui::registerOperation<PanelMain>("PanelMain.onLookBtn2", &PanelMain::onLookBtn2);
  ui::registerOperation<PanelMain>("PanelMain.onLookBtn3", &PanelMain::onLookBtn3);
  ui::registerOperation<PanelMain>("PanelMain.onBtnAgeTip", &PanelMain::onBtnAgeTip);
  ui::registerOperation<PanelMain>("PanelMain.onBtnAddHP", &PanelMain::onBtnAddHP);
  ui::registerOperation<PanelMain>("PanelMain.onBtnAddGold", &PanelMain::onBtnAddGold);
  ui::registerOperation<PanelMain>("PanelMain.onBtnSetting", &PanelMain::onBtnSetting);
  ui::registerOperation<PanelMain>("PanelMain.onBtnTurnTable", &PanelMain::onBtnTurnTable);
  ui::registerOperation<PanelMain>("PanelMain.onBtnRedBag", &PanelMain::onBtnRedBag);
  ui::registerOperation<PanelMain>("PanelMain.onBtnWx", &PanelMain::onBtnWx);

  // No reader, since the class has no scene fields, and no operation, since its level start is run
  // by the delay timer.
  engine::registerComponentType<PanelLoading>("PanelLoading");
  engine::registerComponentType<PanelNetworkTips>("PanelNetworkTips");
  ui::registerOperation<PanelNetworkTips>("PanelNetworkTips.CloseBtnVoid", &PanelNetworkTips::CloseBtnVoid);

  engine::registerComponentType<WxTipPanel>("WxTipPanel", [](WxTipPanel& p, const engine::TemplateFields& f) {
    p.Lb_Content = optionalText(f, "Lb_Content");
    p.Lb_AppName = optionalText(f, "Lb_AppName");
  });
  ui::registerOperation<WxTipPanel>("WxTipPanel.onConfirmClick", &WxTipPanel::onConfirmClick);
  ui::registerOperation<WxTipPanel>("WxTipPanel.onCopyQQ", &WxTipPanel::onCopyQQ);
  ui::registerOperation<WxTipPanel>("WxTipPanel.onCopyWxName", &WxTipPanel::onCopyWxName);
  // A separate type from PanelAgeTip below; the type prefix keeps their two OnBtnClose operations
  // apart.
  engine::registerComponentType<AgeTipCompt>("AgeTipCompt");
  ui::registerOperation<AgeTipCompt>("AgeTipCompt.OnBtnClose", &AgeTipCompt::OnBtnClose);
  engine::registerComponentType<HelpBtnCompt>("HelpBtnCompt");
  ui::registerOperation<HelpBtnCompt>("HelpBtnCompt.onOpenWxTips", &HelpBtnCompt::onOpenWxTips);

  // The lists hold the objects SetStyle shows or hides. The style and the close callback are not
  // template fields, so the code that opens the dialog sets them.
  engine::registerComponentType<PanelYinSi>("PanelYinSi", [](PanelYinSi& p, const engine::TemplateFields& f) {
    p.Btn1ShowList = f.objects("Btn1ShowList");
    p.Btn2ShowList = f.objects("Btn2ShowList");
  });
  ui::registerOperation<PanelYinSi>("PanelYinSi.OnBtnYes", &PanelYinSi::OnBtnYes);
  ui::registerOperation<PanelYinSi>("PanelYinSi.OnBtnOK", &PanelYinSi::OnBtnOK);
  ui::registerOperation<PanelYinSi>("PanelYinSi.OnBtnClose", &PanelYinSi::OnBtnClose);
  engine::registerComponentType<PanelAgeTip>("PanelAgeTip");
  ui::registerOperation<PanelAgeTip>("PanelAgeTip.OnBtnClose", &PanelAgeTip::OnBtnClose);
}

}  // namespace screens
