#pragma once

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}
namespace sdk::ports {
class StepStateData;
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
  // The profile's step-state request ("step_status" read), which fills the record when it answers.
  std::function<void(sdk::ports::StepStateData& record)> getStepStatus;
};

RuleHooks& ruleHooks();

}  // namespace sdk::rules
