/*
 * Passes the game's requests on to whichever part of the SDK serves them: the facade for start,
 * levels and panels, the ports for login, videos and currencies, and the settings for icon
 * addresses. Callbacks are handed through, and login results are reduced to a yes or no on the
 * way. The one piece of state is the application's version text, which init reads when called, so
 * setApplicationVersion has to come first.
 */
#include "sdk/game/SDKManager.h"

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/ports/Ports.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/storage/Storage.h"

namespace {

std::string& version() {
  static std::string v = "1.0.0";
  return v;
}

// A reset also forgets the version the application set, so it must be set again before the next
// init.
const engine::ResetHook resetVersion{"sdk.SDKManager", engine::ResetLayer::Sdk, [] { version() = "1.0.0"; }};

// One path for the three currencies, so they differ only in the type and pass the same last
// argument.
bool change(sdk::ports::EShopType type, std::int64_t delta) {
  return sdk::ports::redBag().AddBalance(type, delta, false);
}

}  // namespace

const std::string& applicationVersion() {
  return version();
}
void setApplicationVersion(std::string v) {
  version() = std::move(v);
}

void SDKManager::init(std::function<void()> ready) {
  if (!QuorbisSDK::IsPreInit()) {
    // Without the SDK's root (tools, tests of the screens) nothing would ever call back: the game is told the
    // SDK is ready on the next frame, as an offline start would.
    CommFun::Log("SDKManager.init without the SDK root: ready on the next frame");
    // ready makes two passes through ExecuteInUpdate. The outer lambda is not mutable, so the
    // captured ready is const there and the inner call copies it.
    QuorbisSDK::ExecuteInUpdate([ready = std::move(ready)] { QuorbisSDK::ExecuteInUpdate(ready); });
    return;
  }
  // The level is read when this callback runs, not when init is called, so it reflects the pulled
  // profile: a highest level of 12 stores 13.
  QuorbisSDK::init(applicationVersion(), std::move(ready), [] {
    // The game's level key lives in the shared store; the game's LocalData drops its cached copy on this write.
    Storage::setInt("S_USER_LV", QuorbisSDK::GetCurrentMaxLevel() + 1);
  });
}

// Status 0 is the only success; any other value reaches the caller as false, and the accompanying
// text is dropped. An empty callback is allowed.
void SDKManager::WxLogin(std::function<void(bool)> callback) {
  sdk::ports::kivu().GetUserInfo(
      [callback](int status, const std::optional<std::string>&) {
        if (callback) callback(status == 0);
      },
      false);
}

// The same request as WxLogin; the last argument, true here and false there, is what tells the two
// logins apart.
void SDKManager::AppleLogin(std::function<void(bool)> callback) {
  sdk::ports::kivu().GetUserInfo(
      [callback](int status, const std::optional<std::string>&) {
        if (callback) callback(status == 0);
      },
      true);
}

void SDKManager::Logout(std::function<void()> callback) {
  sdk::ports::kivu().CancelAuthorize(std::move(callback));
}

void SDKManager::LevelStart(int level) {
  QuorbisSDK::LevelStart(level);
}
void SDKManager::LevelPass(int level) {
  QuorbisSDK::LevelPass(level);
}
void SDKManager::LevelFail(int level) {
  QuorbisSDK::LevelFail(level);
}

void SDKManager::LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin) {
  QuorbisSDK::LevelReward(std::move(onShow), std::move(onHide), origin);
}

// Goes straight to the ad port, whereas the interstitial below passes through the facade and its
// gate.
void SDKManager::ShowRewardVideo(const std::optional<std::string>& id, sdk::ports::AD_FROM from,
                                 std::function<void(bool)> callback, bool isNotSkip) {
  sdk::ports::ad().ShowRewardVideo(id, from, std::move(callback), isNotSkip);
}

void SDKManager::ShowInterstitialAd() {
  QuorbisSDK::ShowInterstitial();  // the facade's gate decides whether one shows
}

void SDKManager::OpenAgeTipView() {
  QuorbisSDK::OpenAgeTipView();
}

// The number travels as text under the key "LV": 7 is sent as "7".
void SDKManager::SubmitEvent(const std::string& eventKey, int number) {
  QuorbisSDK::SubmitEvent(eventKey, "LV", std::to_string(number));
}

std::int64_t SDKManager::GetBalance() {
  return sdk::ports::redBag().balance();
}
// A negative delta spends. With a balance of 50, a delta of -60 returns false and leaves 50.
bool SDKManager::UpdateBalance(std::int64_t delta) {
  return change(sdk::ports::EShopType::Balance, delta);
}
bool SDKManager::UpdateDiamond(std::int64_t delta) {
  return change(sdk::ports::EShopType::Diamond, delta);
}
bool SDKManager::UpdateGold(std::int64_t delta) {
  return change(sdk::ports::EShopType::Gold, delta);
}

// Without an installed toast hook the message is dropped silently.
void SDKManager::Toast(const std::string& text) {
  if (const auto& toast = QuorbisSDK::hooks().toast) toast(text);
}

// The hook is tested before the type, so until a language source is installed every type gives
// none.
std::optional<std::string> SDKManager::GetTextByType(EIConType type) {
  const auto& text = QuorbisSDK::hooks().languageText;
  if (!text) return std::nullopt;
  switch (type) {
    case EIConType::Qiandao:
      return text("G_TITLE_3");
    case EIConType::Shoutu:
      return text("G_TITLE_0");
    case EIConType::Guoguan:
      return text("G_TITLE_2");
    default:
      return std::nullopt;
  }
}

// Types without an icon return from the default branch, so path is never null when the address is
// joined.
std::optional<std::string> SDKManager::GetUrlByType(EIConType type) {
  const char* path = nullptr;
  switch (type) {
    case EIConType::Miaosha:
      path = "UI_zhengdianmiaosha.png";
      break;
    case EIConType::Manghe:
      path = "qxmh_icon.png";
      break;
    case EIConType::Doudong:
      path = "fenzhonghongbao.png";
      break;
    case EIConType::Piaofu:
      path = "piaofuhongbao.png";
      break;
    case EIConType::Jieti:
      path = "img/748c04e1-b6b2-4045-b363-76e4177c7e5c.png";
      break;
    case EIConType::Shoutu:
      path = "red_bag11111.png";
      break;
    default:
      return std::nullopt;
  }
  // An empty host would leave a bare "/name.png", so it gives none instead. The join adds the
  // slash itself: a setting ending in "/" would produce a double one.
  const std::string& host = sdk::sdkSettings().hosts.fileServer;
  if (host.empty()) return std::nullopt;
  return host + "/" + path;
}
