/*
 * Configures a reusable dialog and routes its button clicks. The panel's own init clears the
 * callbacks through onInit, so it has to run before they are set; the content init here then gives
 * the default look, and the setters change what should differ. A click runs its callback or, with
 * none set, closes the panel.
 */
#include "sdk/ui/PromptCompt.h"

#include "sdk/CommFun.h"
#include "sdk/lang/Language.h"

namespace {
// Both overloads do nothing for an empty handle.
void setShown(const engine::Handle<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->setActive(shown);
}
void setShown(const engine::Handle<::ui::Text>& t, bool shown) {
  if (::ui::Text* text = t.get()) text->object().setActive(shown);
}
}  // namespace

void PromptCompt::onInit() {
  _confirmCB = nullptr;
  _closeCB = nullptr;
}

void PromptCompt::onHide() {
  _confirmCB = nullptr;
  _closeCB = nullptr;
}

// Resets the whole look first, including what setTipsAdStyle hid, so nothing from an earlier use
// shows through. Setters called before it are undone, except the callbacks, which it leaves alone.
void PromptCompt::init(const std::string& content, const std::optional<std::string>& value1,
                       const std::optional<std::string>& tips2, const std::optional<std::string>& value2) {
  setFontSize(0, 0);
  setAlignment(::ui::Text::Alignment::MiddleCenter, ::ui::Text::Alignment::MiddleCenter);
  setConfirmText(Language::G_Prompt_Tips2());
  setCloseText(Language::G_Prompt_Tips3());
  showClose(false);
  showCloseBtnIcon(false);
  showConfirm(true);
  setShown(Lb_TipsAdContent, false);
  setShown(Lb_Tips, true);
  setShown(Lb_Content, true);
  CommFun::SetLabel(Lb_Content.get(), content, value1);
  if (!tips2) {
    setShown(Lb_Tips, false);
  } else {
    CommFun::SetLabel(Lb_Tips.get(), *tips2, value2);
  }
}

void PromptCompt::setFontSize(int contentFont, int tipsFont) {
  if (::ui::Text* t = Lb_Content.get()) t->fontSize = contentFont == 0 ? _normalContentFontSize : contentFont;
  if (::ui::Text* t = Lb_Tips.get()) t->fontSize = tipsFont == 0 ? _normalTipsFontSize : tipsFont;
}

void PromptCompt::setAlignment(::ui::Text::Alignment content, ::ui::Text::Alignment tips) {
  if (::ui::Text* t = Lb_Content.get()) t->alignment = content;
  if (::ui::Text* t = Lb_Tips.get()) t->alignment = tips;
}

void PromptCompt::showConfirm(bool show) {
  setShown(Obj_ConfirmBtn, show);
}
void PromptCompt::showClose(bool show) {
  setShown(Obj_CloseBtn, show);
}
void PromptCompt::showCloseBtnIcon(bool show) {
  setShown(Obj_CloseIconBtn, show);
}
void PromptCompt::setConfirmText(const std::string& text) {
  CommFun::SetLabel(Lb_Confirm.get(), text);
}
void PromptCompt::setCloseText(const std::string& text) {
  CommFun::SetLabel(Lb_Close.get(), text);
}

void PromptCompt::setTipsAdStyle() {
  setShown(Lb_Tips, false);
  setShown(Lb_Content, false);
  setShown(Lb_TipsAdContent, true);
  CommFun::SetLabel(Lb_TipsAdContent.get(), Language::G_TIPS_AD());
}

void PromptCompt::onConfirmClick() {
  CommFun::PlaySound(Sound::BUTTON_CONFIRM);
  // A set callback replaces the default close, so it has to call hide itself if the prompt is to
  // go away.
  if (_confirmCB) {
    auto cb = _confirmCB;  // the callback may close the prompt and clear the field
    cb();
  } else {
    hide(false);
  }
}

void PromptCompt::onCloseClick() {
  if (_closeCB) {
    auto cb = _closeCB;
    cb();
  } else {
    hide(false);
  }
}
