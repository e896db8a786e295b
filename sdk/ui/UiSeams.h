#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/sdk_api/SdkApi.h"
#include "sdk/ports/SocialPorts.h"

// What the panels and texts read of SDK modules that are wired in by the facade: the configuration store,
// the app configuration, the runtime gates and the facade's entries. Every entry may be empty; the getters
// below then give the stated default. engine::reset() empties them.
namespace sdk::ui {

struct UiSeams {
  // Configuration store (ConfigData): whether one exists, score mode, a key's text, a manual override.
  std::function<bool()> hasConfig;                                         // default false
  std::function<bool()> isScoreModel;                                      // default false
  std::function<std::optional<std::string>(std::string_view)> configText;  // default none
  std::function<void(std::string_view key, std::string_view value)> manuallySetConf;
  // App configuration (VoAppConfig / Constants).
  std::function<int()> resPathId;                          // default 1
  std::function<std::string()> appId;                      // default ""
  std::function<sdk_api::ELanguage()> language;            // default CN
  std::function<bool(std::string_view panel)> scorePanel;  // IsUseAllScorePanel or ScorePanelNames; default false
  std::function<void()> onAppConfigUpdate;                 // the app configuration's update hook
  // Runtime gates (RuntimeData).
  std::function<bool()> isCanShowPushBanner;                                  // default false
  std::function<bool(int from)> isCanShowPushInsert;                          // default false
  std::function<std::shared_ptr<sdk::ports::PushGameItem>()> pushFromWeight;  // default none
  // Facade and rules.
  std::function<void()> jumpToUpdateView;
  std::function<bool()> isVerified;                     // default false
  std::function<std::string(int textType)> textByType;  // SDKManager.GetTextByType; default ""
  std::function<void(bool slide)> openShopGold, openShopDiamond;
};

UiSeams& uiSeams();

// The seams with their defaults.
bool hasConfig();
bool isScoreModel();  // false without a configuration
std::optional<std::string> configText(std::string_view key);
int configInt(std::string_view key);  // the key's text as an integer (CommFun::Str2Int); 0 when absent
int resPathId();

}  // namespace sdk::ui
