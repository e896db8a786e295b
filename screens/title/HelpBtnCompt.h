#pragma once

#include "platform/engine/Component.h"

struct EventParam;

// The help button: shown after every INIT_OVER exactly when IsOpenHelp is on and CommFun::IsCanShow("HelpBtn")
// answers true; its action opens "WxTipPanel".
class HelpBtnCompt : public engine::Component {
 public:
  void awake() override;
  void onDestroy() override;

  void OnInitOver(const EventParam* param);
  void onOpenWxTips();
};
