#pragma once

#include "sdk/ui/Panel.h"

// The age-advice panel "AgeTipPanel" (opened by SDKManager::OpenAgeTipView when IsOpenAgeTip is on): a text
// and a close button.
class AgeTipCompt : public Panel {
 public:
  static constexpr const char* kName = "AgeTipPanel";

  bool ShowAnimation(const std::function<void()>&) override { return false; }
  void OnBtnClose() { hide(true); }
};
