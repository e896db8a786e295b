/*
 * Registers the UI components under the type names that templates use, many of them with a
 * function that copies template fields into the component. Those functions turn paths into
 * handles, leaving optional ones empty when the key is missing, and connect buttons and input
 * fields to the component's methods. The connections go through a Handle, so an event that arrives
 * after the component is gone does nothing. A static flag keeps these registrations from being
 * repeated.
 */
#include "sdk/ui/SdkUiTypes.h"

#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/TemplateTypes.h"
#include "sdk/identity/VerifiedPanel.h"
#include "sdk/lang/LangCompt.h"
#include "sdk/ui/BaseImage.h"
#include "sdk/ui/Names.h"
#include "sdk/ui/NotifyPanel.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/SmallComponents.h"
#include "sdk/ui/ToastTipCompt.h"

namespace sdk::ui {
namespace {

// Connects the Button on the object named by key to a method without arguments. If there is no
// such object, or it carries no Button, nothing is connected and nothing is reported.
template <class T, class M>
void bindClick(const engine::TemplateFields& f, const char* key, T& target, void (M::*method)()) {
  engine::Handle<engine::SceneObject> o = f.object(key);
  if (!o) return;
  if (auto* button = o->getComponent<::ui::Button>()) {
    engine::Handle<T> self = &target;
    button->onClick.add([self, method] {
      if (T* t = self.get()) (t->*method)();
    });
  }
}

// Asks for the component only when the template has the key; otherwise the field stays an empty
// handle, which its users must allow for.
template <class T>
engine::Handle<T> opt(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.component<T>(key) : engine::Handle<T>();
}

}  // namespace

void registerSdkUiTypes() {
  static bool done = false;
  ::ui::registerTemplateTypes();
  // The flag guards only the registrations below; the toolkit's own registration is called every
  // time. It is set before they start, so a nested call would return here.
  if (done) return;
  done = true;
  engine::registerComponentType<Panel>("Panel");
  engine::registerComponentType<VerifiedPanel>("VerifiedPanel", [](VerifiedPanel& p, const engine::TemplateFields& f) {
    p.inputName = opt<::ui::InputField>(f, "inputName");
    p.inputNumber = opt<::ui::InputField>(f, "inputNumber");
    engine::Handle<VerifiedPanel> self = &p;
    if (p.inputName)
      p.inputName->onValueChanged.add([self](const std::string& t) {
        if (VerifiedPanel* q = self.get()) q->onNameChanged(t);
      });
    if (p.inputNumber)
      p.inputNumber->onValueChanged.add([self](const std::string& t) {
        if (VerifiedPanel* q = self.get()) q->onNumberChanged(t);
      });
    bindClick(f, "Btn_Confirm", p, &VerifiedPanel::onConfirmBtn);
    bindClick(f, "Btn_Close", p, &VerifiedPanel::onCloseBtn);
    bindClick(f, "Btn_Look", p, &VerifiedPanel::onLookBtn);
  });
  engine::registerComponentType<PromptCompt>("PromptCompt", [](PromptCompt& p, const engine::TemplateFields& f) {
    p.Obj_CloseIconBtn = f.object("Obj_CloseIconBtn");
    p.Obj_CloseBtn = f.object("Obj_CloseBtn");
    p.Obj_ConfirmBtn = f.object("Obj_ConfirmBtn");
    p.Lb_Close = opt<::ui::Text>(f, "Lb_Close");
    p.Lb_Confirm = opt<::ui::Text>(f, "Lb_Confirm");
    p.Lb_Content = opt<::ui::Text>(f, "Lb_Content");
    p.Lb_TipsAdContent = opt<::ui::Text>(f, "Lb_TipsAdContent");
    p.Lb_Tips = opt<::ui::Text>(f, "Lb_Tips");
    bindClick(f, "Obj_ConfirmBtn", p, &PromptCompt::onConfirmClick);
    bindClick(f, "Obj_CloseBtn", p, &PromptCompt::onCloseClick);
    // The corner icon and the close button share one handler, so a callback set with setCloseCB
    // serves both.
    bindClick(f, "Obj_CloseIconBtn", p, &PromptCompt::onCloseClick);
  });
  engine::registerComponentType<NotifyPanel>("NotifyPanel", [](NotifyPanel& p, const engine::TemplateFields& f) {
    p.Lb_Content = opt<::ui::Text>(f, "Lb_Content");
    p.Lb_Title = opt<::ui::Text>(f, "Lb_Title");
    p.tog_isclose = opt<::ui::Toggle>(f, "tog_isclose");
    bindClick(f, "confirm", p, &NotifyPanel::onConfirmClick);
  });
  engine::registerComponentType<ToastTipCompt>("ToastTipCompt", [](ToastTipCompt& t, const engine::TemplateFields& f) {
    t.alphaGroup = opt<::ui::CanvasGroup>(f, "alphaGroup");
    t.Lb_Tips = opt<::ui::Text>(f, "Lb_Tips");
  });
  engine::registerComponentType<MaskClicker>("MaskClicker");
  engine::registerComponentType<UIGray>("UIGray", [](UIGray& g, const engine::TemplateFields& f) {
    // A new UIGray starts out not grey, so only true needs work; setIsGray then greys the subtree
    // as it stands at this moment.
    if (f.get<bool>("isGray", false)) g.setIsGray(true);
  });
  engine::registerComponentType<TopBar>("TopBar", [](TopBar& t, const engine::TemplateFields& f) {
    t.Lb_Balance = opt<::ui::Text>(f, "Lb_Balance");
    t.Lb_Diamond = opt<::ui::Text>(f, "Lb_Diamond");
    t.Lb_Gold = opt<::ui::Text>(f, "Lb_Gold");
    bindClick(f, "addGold", t, &TopBar::OnBtnAddGold);
    bindClick(f, "addDiamond", t, &TopBar::OnBtnDiamond);
  });
  engine::registerComponentType<TitleCtrl>(
      "TitleCtrl", [](TitleCtrl& t, const engine::TemplateFields& f) { t.TextType = f.get<int>("TextType", 0); });
  engine::registerComponentType<TitleCompt>("TitleCompt", [](TitleCompt& t, const engine::TemplateFields& f) {
    // The template holds the enum as its number, with 0 for a missing field, so renumbering
    // TitleLang would change the meaning of existing templates.
    t.titleLang = static_cast<TitleLang>(f.get<int>("titleLang", 0));
  });
  engine::registerComponentType<UICanvas>("UICanvas");
  engine::registerComponentType<UIState>("UIState");
  engine::registerComponentType<BaseImage>("BaseImage", [](BaseImage& b, const engine::TemplateFields& f) {
    if (f.has("sprite")) b.setSpriteName(f.get<std::string>("sprite", ""));
  });
  registerLangComptTypes();
}

}  // namespace sdk::ui
