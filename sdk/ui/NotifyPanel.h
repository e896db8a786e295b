#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "sdk/ui/Panel.h"

// The notice of the configuration key "NotifyMsg" ("id;title;content"), with a toggle that stops the same
// notice from showing again (the stored boolean "nf-" + id). No ad and no promotion under it.
class NotifyPanel final : public Panel {
 public:
  engine::Handle<::ui::Text> Lb_Content, Lb_Title;
  engine::Handle<::ui::Toggle> tog_isclose;
  std::string gid;

  void onInit() override;
  void onHide() override;
  void onConfirmClick() { hide(true); }
};
