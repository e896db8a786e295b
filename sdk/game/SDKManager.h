#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/ports/AdPorts.h"
#include "sdk/ui/Names.h"

// The game's door to the SDK: start, accounts, level reports, videos and interstitials, currencies and
// messages. Each operation forwards to the facade, a module it holds, or the configuration. Main thread only.
class SDKManager {
 public:
  SDKManager() = delete;

  // Starts the SDK with the application's version; ready runs once when the SDK is ready (on the next frame
  // when there is no SDK root, so a caller never waits for an SDK that does not exist). After every
  // profile pull that changed the player, the game's level key "S_USER_LV" = highest level + 1 is written to
  // the shared store.
  static void init(std::function<void()> ready);
  static void WxLogin(std::function<void(bool)> callback);
  static void AppleLogin(std::function<void(bool)> callback);
  static void Logout(std::function<void()> callback);

  static void LevelStart(int level);
  static void LevelPass(int level);
  static void LevelFail(int level);
  // The post-level reward; while its panel is not built both callbacks run at once, show first.
  static void LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin);
  static void ShowRewardVideo(const std::optional<std::string>& id, sdk::ports::AD_FROM from,
                              std::function<void(bool)> callback, bool isNotSkip);
  static void ShowInterstitialAd();
  static void SubmitEvent(const std::string& eventKey, int number);
  // The age-advice panel "AgeTipPanel", when the configuration's IsOpenAgeTip is on.
  static void OpenAgeTipView();

  // The reward features' views behind the HUD's side buttons, through the facade: the wheel (origin 1, no
  // callbacks), the on-the-hour and level-pass withdrawals, the apprentices and the surprise box.
  static void OpenRouletteView();
  static void OpenHourlyKillView();
  static void OpenApprenticeView();
  static void OpenGuogKillView();
  static void OpenSurpriseBox();

  static std::int64_t GetBalance();
  // True when the change was applied; false, with nothing changed and no message, when the balance would go
  // below zero.
  static bool UpdateBalance(std::int64_t delta);
  static bool UpdateDiamond(std::int64_t delta);
  static bool UpdateGold(std::int64_t delta);
  static void Toast(const std::string& text);
  // The feature's title (sign-in, apprentices, level-pass withdrawal), none for other types.
  static std::optional<std::string> GetTextByType(EIConType type);
  // The feature icon's address on the file server (settings "hosts.fileServer"), none for types without one.
  static std::optional<std::string> GetUrlByType(EIConType type);
};

// The application's version text given to the facade; app/ sets it at start ("1.0.0" until then).
const std::string& applicationVersion();
void setApplicationVersion(std::string version);
