#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "sdk/ports/CashPorts.h"

namespace engine {
class SceneObject;
}

// What the shared rules and the facade entries of sdk/ reach of modules built above them (the facade, the panel
// framework). Each entry may be empty: then the rule acts as if the module were not there (no version: "",
// a view not opened, an address not opened). The modules set their entries when they start; engine::reset()
// clears them.
namespace sdk::rules {

struct RuleHooks {
  std::function<std::string()> gameVersion;         // the facade's GameVersion
  std::function<void()> showForceUpdateView;        // the panel framework's forced-update view
  std::function<void()> showUpdateView;             // the update view
  std::function<bool(const std::string&)> openUrl;  // the panel framework's open helper (browser or store)
  // Opens a panel by name (UIMgr.showUI): init runs with the panel's object before it shows; false when it
  // could not be opened (then none of the callbacks runs).
  std::function<bool(const std::string& panel, std::function<void(engine::SceneObject& panel)> init,
                     std::function<void()> onShow, std::function<void()> onHide)>
      showUI;
  // The panel framework's toast (UIMgr.ShowToastTip).
  std::function<void(const std::string& text)> toast;
  // The play-time prompt (true: for verified minors); onClose runs when it closes.
  std::function<void(bool minor, std::function<void()> onClose)> showAntiAddiction;
  // The profile's step-state request ("step_status" read), which fills the record when it answers; it keeps
  // the record until then.
  std::function<void(std::shared_ptr<sdk::ports::StepStateData> record)> getStepStatus;
  // The panel framework's prompt with a close icon (UIMgr.ShowPromptDialog).
  std::function<void(const std::string& text)> showPromptDialog;
  // The panel framework's fly-ins (UIMgr.ShowReceivePropAni, UIMgr.ShowMulRedBagAniByShopType); the callback
  // when the flight ends.
  std::function<void(int propType, int count, engine::Vec3 target, int type, std::function<void()> callback)>
      showReceivePropAni;
  std::function<void(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                     std::function<void()> callback)>
      showMulRedBagAniByShopType;
};

RuleHooks& ruleHooks();

}  // namespace sdk::rules
