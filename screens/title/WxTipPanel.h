#pragma once

#include "platform/engine/Handle.h"
#include "sdk/ui/Panel.h"

namespace ui {
class Text;
}

// The help panel "WxTipPanel": the help text with the QQ group id in its "%s", the official account's name,
// and copy buttons for both. Opened by the help button through UIMgr.
class WxTipPanel : public Panel {
 public:
  static constexpr const char* kName = "WxTipPanel";

  engine::Handle<::ui::Text> Lb_Content, Lb_AppName;

  // The cross-promotion banner shows with it; the texts come from the configuration (WxPanelContent with
  // QQGroupID put in literally, when the template is not empty; WxOfficialName).
  void onInit() override;
  bool ShowAnimation(const std::function<void()>&) override { return false; }

  void onConfirmClick();
  // The value goes to the clipboard; the toast "复制【" + the value + "】成功!" names what was copied.
  void onCopyQQ();
  void onCopyWxName();

 private:
  static void copy(const std::string& value);
};
