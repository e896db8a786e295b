#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Text.h"
#include "sdk/ui/Panel.h"

// The generic dialog "PromptPanel": a content line, an optional second line, confirm and close buttons and a
// corner close icon, configured by whoever opens it. Each opening starts without callbacks (onInit clears
// them), so a re-opened prompt never runs the previous caller's action.
class PromptCompt final : public Panel {
 public:
  engine::Handle<engine::SceneObject> Obj_CloseIconBtn, Obj_CloseBtn, Obj_ConfirmBtn;
  engine::Handle<::ui::Text> Lb_Close, Lb_Confirm, Lb_Content, Lb_TipsAdContent, Lb_Tips;
  int _normalContentFontSize = 42;
  int _normalTipsFontSize = 32;
  std::function<void()> _closeCB, _confirmCB;

  // Resets fonts, alignment, captions (G_Prompt_Tips2, G_Prompt_Tips3) and buttons (confirm only), then
  // shows the content and, when tips2 is given, the second line; values fill "%s".
  void init(const std::string& content, const std::optional<std::string>& value1 = std::nullopt,
            const std::optional<std::string>& tips2 = std::nullopt,
            const std::optional<std::string>& value2 = std::nullopt);
  using Panel::init;
  // 0 stands for the default of that line (42, 32).
  void setFontSize(int contentFont, int tipsFont);
  void setAlignment(::ui::Text::Alignment content, ::ui::Text::Alignment tips);
  void showConfirm(bool show);
  void showClose(bool show);
  void showCloseBtnIcon(bool show);
  void setConfirmText(const std::string& text);
  void setCloseText(const std::string& text);
  void setConfirmCB(std::function<void()> cb) { _confirmCB = std::move(cb); }
  void setCloseCB(std::function<void()> cb) { _closeCB = std::move(cb); }
  void setTipsAdStyle();
  // Confirm plays the confirm sound (108), then the callback, else closes without the close sound. Close:
  // the callback, else closes; no sound of its own.
  void onConfirmClick();
  void onCloseClick();

  void onInit() override;
  void onHide() override;
};
