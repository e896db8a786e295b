#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/sdk_api/SdkApi.h"
#include "sdk/ports/SocialPorts.h"

// The app configuration: what a build must know before any server answers. Its values come from the asset
// "Quorbis/Config/VoAppConfig" (app data: ids at the maker's server, channel, language, switches, placement
// ids, the dress-up catalogue) and, over it, from the SDK settings' "app" group (keys, secrets and the ids
// of outside services; a member there that names a text field sets it, one that names a switch sets it from
// "true" or "false" in a developer build only, and any other name is logged). No key or secret is written in
// code: the shipped settings carry them, and those marked secret are never logged or shown.
//
// Ins() is the instance the facade holds; load() makes a new one current (the last loaded wins). Main thread
// only; engine::reset() forgets the instance.
class VoAppConfig {
 public:
  using Json = nlohmann::ordered_json;
  using ELanguage = sdk_api::ELanguage;

  // The Unix date before which the "AppStore" channel starts in score mode, as a yyyymmdd number (the form
  // the fetch compares it in).
  std::int32_t CurrentSafeTime = 0;
  bool IsDevelop = false;
  bool IsDebug = false;
  bool IsUselocal = false;
  bool IsWaitLoaded = false;
  bool IsSkipVideoAd = true;
  bool IsRemoteTestOpt = false;
  sdk::ports::DressShopItemInfo DressShopAllItem;
  std::string TestWxAdAndroidId, TestAndRewardAdPosId, TestAndNativePosId, TestAndSplashPosId, TestAndBannerPosId,
      TestAndInterstitialPosId;
  ELanguage Language = ELanguage::CN;
  std::string AppId, IOSID;
  int ResPathId = 1;
  std::string Channel;
  int DesignWidth = 720;
  std::string AndUMKey, IOSUMKey, WxAppId, WxAppSecret, WxAndGYAppId, WxAndGYSecret, WxIosGYAppId, WxIosGYSecret,
      WxAdAndroidId, WxAdIOSId, BuglyAndroidId, BuglyAndroidSecret, BuglyIOSId, BuglyIOSSecret, ShareSDKId,
      ShareSDKSecret;
  std::string tagForLog = "quorbisSDK___";
  std::string MaxSdkKey;
  std::string IosSplashPosId, AndSplashPosId, IosInterstitialPosId, AndInterstitialPosId, IosNativePosId,
      AndNativePosId, IosShortNativePosId, AndShortNativePosId, IosBannerPosId, AndBannerPosId;
  std::vector<std::string> AndRewardAdPosId, IosRewardAdPosId;
  std::string InvitationUrl, SInvitationUrl, WxShareTitle, WxShareImageUrl;
  bool IsUseAllScorePanel = false;
  std::vector<std::string> ScorePanelNames;

  // The instance, or nullptr before load().
  static VoAppConfig* Ins();
  // Ins(), loaded from the shipped asset first when there is none.
  static VoAppConfig& current();
  // A new instance from the asset at that path (packed-asset lookup, ".json" added) and the settings, made
  // current. A missing or unreadable asset gives the defaults and a log line; fields of the wrong type keep
  // their defaults, each with a log line.
  static VoAppConfig& load(const std::string& assetPath = "Quorbis/Config/VoAppConfig");
  // A new instance from an asset object and the settings, made current.
  static VoAppConfig& loadFrom(const Json& asset);

  // Getters that switch in a remote-test build (IsRemoteTestOpt), with a warning line.
  std::string Chanel() const { return Channel; }
  std::string WxGyAppId() const;
  std::string WxGyAppSecret() const;
  std::string WxAdAndId() const;
  std::vector<std::string> AndRewardAdIds() const;
  std::string NativeShortPosId() const { return AndShortNativePosId; }
  std::string NativePosId() const { return AndNativePosId; }
  std::string SplashPosId() const;
  std::string InterstitialPosId() const;
  std::string BannerPosId() const;
  std::string MyInvitationUrl() const { return InvitationUrl; }
  std::string MyWxShareTitle() const { return WxShareTitle; }
  std::string MyWxShareImageUrl() const { return WxShareImageUrl; }
  std::vector<std::string> MyScorePanelNames() const { return ScorePanelNames; }

  // Called by the panel framework after it loaded a new UI bundle: re-creates the bundle's asset holder.
  static void onConfigUpdate();
  void _onConfigUpdate() {}
};
