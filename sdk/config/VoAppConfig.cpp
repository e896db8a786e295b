#include "sdk/config/VoAppConfig.h"

#include <map>
#include <memory>

#include "core/award/ABLazyConfig.h"
#include "core/resource/PackedAssets.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/settings/SdkSettings.h"

namespace {

using Json = VoAppConfig::Json;

std::unique_ptr<VoAppConfig>& instance() {
  static std::unique_ptr<VoAppConfig> ins;
  return ins;
}

const engine::ResetHook resetVoAppConfig{"sdk.VoAppConfig", engine::ResetLayer::Sdk, [] { instance().reset(); }};

// The text fields by name: what the asset and the settings' "app" group may set (the group may set the
// switches below too, as "true" or "false", in a developer build).
std::map<std::string, std::string VoAppConfig::*> textFields() {
  return {
      {"TestWxAdAndroidId", &VoAppConfig::TestWxAdAndroidId},
      {"TestAndRewardAdPosId", &VoAppConfig::TestAndRewardAdPosId},
      {"TestAndNativePosId", &VoAppConfig::TestAndNativePosId},
      {"TestAndSplashPosId", &VoAppConfig::TestAndSplashPosId},
      {"TestAndBannerPosId", &VoAppConfig::TestAndBannerPosId},
      {"TestAndInterstitialPosId", &VoAppConfig::TestAndInterstitialPosId},
      {"AppId", &VoAppConfig::AppId},
      {"IOSID", &VoAppConfig::IOSID},
      {"Channel", &VoAppConfig::Channel},
      {"AndUMKey", &VoAppConfig::AndUMKey},
      {"IOSUMKey", &VoAppConfig::IOSUMKey},
      {"WxAppId", &VoAppConfig::WxAppId},
      {"WxAppSecret", &VoAppConfig::WxAppSecret},
      {"WxAndGYAppId", &VoAppConfig::WxAndGYAppId},
      {"WxAndGYSecret", &VoAppConfig::WxAndGYSecret},
      {"WxIosGYAppId", &VoAppConfig::WxIosGYAppId},
      {"WxIosGYSecret", &VoAppConfig::WxIosGYSecret},
      {"WxAdAndroidId", &VoAppConfig::WxAdAndroidId},
      {"WxAdIOSId", &VoAppConfig::WxAdIOSId},
      {"BuglyAndroidId", &VoAppConfig::BuglyAndroidId},
      {"BuglyAndroidSecret", &VoAppConfig::BuglyAndroidSecret},
      {"BuglyIOSId", &VoAppConfig::BuglyIOSId},
      {"BuglyIOSSecret", &VoAppConfig::BuglyIOSSecret},
      {"ShareSDKId", &VoAppConfig::ShareSDKId},
      {"ShareSDKSecret", &VoAppConfig::ShareSDKSecret},
      {"tagForLog", &VoAppConfig::tagForLog},
      {"MaxSdkKey", &VoAppConfig::MaxSdkKey},
      {"IosSplashPosId", &VoAppConfig::IosSplashPosId},
      {"AndSplashPosId", &VoAppConfig::AndSplashPosId},
      {"IosInterstitialPosId", &VoAppConfig::IosInterstitialPosId},
      {"AndInterstitialPosId", &VoAppConfig::AndInterstitialPosId},
      {"IosNativePosId", &VoAppConfig::IosNativePosId},
      {"AndNativePosId", &VoAppConfig::AndNativePosId},
      {"IosShortNativePosId", &VoAppConfig::IosShortNativePosId},
      {"AndShortNativePosId", &VoAppConfig::AndShortNativePosId},
      {"IosBannerPosId", &VoAppConfig::IosBannerPosId},
      {"AndBannerPosId", &VoAppConfig::AndBannerPosId},
      {"InvitationUrl", &VoAppConfig::InvitationUrl},
      {"SInvitationUrl", &VoAppConfig::SInvitationUrl},
      {"WxShareTitle", &VoAppConfig::WxShareTitle},
      {"WxShareImageUrl", &VoAppConfig::WxShareImageUrl},
  };
}

std::map<std::string, bool VoAppConfig::*> switchFields() {
  return {{"IsDevelop", &VoAppConfig::IsDevelop},
          {"IsDebug", &VoAppConfig::IsDebug},
          {"IsUselocal", &VoAppConfig::IsUselocal},
          {"IsWaitLoaded", &VoAppConfig::IsWaitLoaded},
          {"IsSkipVideoAd", &VoAppConfig::IsSkipVideoAd},
          {"IsRemoteTestOpt", &VoAppConfig::IsRemoteTestOpt},
          {"IsUseAllScorePanel", &VoAppConfig::IsUseAllScorePanel}};
}

std::map<std::string, std::vector<std::string> VoAppConfig::*> listFields() {
  return {{"AndRewardAdPosId", &VoAppConfig::AndRewardAdPosId},
          {"IosRewardAdPosId", &VoAppConfig::IosRewardAdPosId},
          {"ScorePanelNames", &VoAppConfig::ScorePanelNames}};
}

std::vector<float> floats(const Json& value) {
  std::vector<float> out;
  if (value.is_array())
    for (const Json& v : value)
      if (v.is_number()) out.push_back(v.get<float>());
  return out;
}

sdk::ports::DressShopItemInfo dressShopFrom(const Json& value) {
  sdk::ports::DressShopItemInfo info;
  const Json cats = value.is_object() ? value.value("AllCat", Json::array()) : Json::array();
  if (!cats.is_array()) return info;
  for (const Json& c : cats) {
    if (!c.is_object()) continue;
    sdk::ports::DressShopCatInfo cat;
    cat.name = c.value("name", std::string());
    cat.level = c.value("level", 0);
    cat.backgroup_index = c.value("backgroup_index", -1);
    cat.spine = c.value("spine", std::string());
    cat.localPos = floats(c.value("localPos", Json::array()));
    cat.localPosPrefab = floats(c.value("localPosPrefab", Json::array()));
    for (const Json& b : c.value("bodys", Json::array())) {
      if (!b.is_object()) continue;
      cat.bodys.push_back({b.value("name", std::string()), b.value("eType", 0), b.value("price", 0),
                           b.value("imgUnLock", std::string()), b.value("imgLock", std::string())});
    }
    info.AllCat.push_back(std::move(cat));
  }
  return info;
}

void fill(VoAppConfig& config, const Json& asset) {
  const auto texts = textFields();
  const auto switches = switchFields();
  const auto lists = listFields();
  for (const auto& [name, value] : asset.items()) {
    const std::string& field = name;
    auto bad = [&field] { CommFun::LogErr("VoAppConfig: " + field + " has the wrong type"); };
    try {
      if (auto t = texts.find(name); t != texts.end()) {
        if (!value.is_string()) {
          bad();
          continue;
        }
        config.*(t->second) = value.get<std::string>();
      } else if (auto s = switches.find(name); s != switches.end()) {
        if (!value.is_boolean()) {
          bad();
          continue;
        }
        config.*(s->second) = value.get<bool>();
      } else if (auto l = lists.find(name); l != lists.end()) {
        config.*(l->second) = value.get<std::vector<std::string>>();
      } else if (name == "CurrentSafeTime") {
        config.CurrentSafeTime = value.get<std::int32_t>();
      } else if (name == "Language") {
        config.Language = value.get<int>() == 2 ? VoAppConfig::ELanguage::EN : VoAppConfig::ELanguage::CN;
      } else if (name == "ResPathId") {
        config.ResPathId = value.get<int>();
      } else if (name == "DesignWidth") {
        config.DesignWidth = value.get<int>();
      } else if (name == "DressShopAllItem") {
        config.DressShopAllItem = dressShopFrom(value);
      } else {
        CommFun::LogErr("VoAppConfig: unknown field " + name);
      }
    } catch (const Json::exception&) {
      bad();
    }
  }
}

void remoteTestWarning(const std::string& what) {
  CommFun::Log("Warning 注意:云测版本!!" + what);
}

}  // namespace

VoAppConfig* VoAppConfig::Ins() {
  return instance().get();
}

VoAppConfig& VoAppConfig::current() {
  return instance() ? *instance() : load();
}

VoAppConfig& VoAppConfig::load(const std::string& assetPath) {
  Json asset = Json::object();
  if (std::optional<std::string> text = core::readPackedAsset(assetPath + ".json")) {
    try {
      asset = Json::parse(*text);
    } catch (const Json::exception& e) {
      CommFun::LogErr("VoAppConfig: " + assetPath + " is no JSON: " + e.what());
    }
  } else {
    CommFun::LogErr("VoAppConfig: no asset " + assetPath);
  }
  return loadFrom(asset.is_object() ? asset : Json::object());
}

VoAppConfig& VoAppConfig::loadFrom(const Json& asset) {
  auto config = std::make_unique<VoAppConfig>();
  fill(*config, asset);
  const auto texts = textFields();
  const auto switches = switchFields();
  for (const auto& [name, value] : sdk::sdkSettings().app) {
    if (auto t = texts.find(name); t != texts.end()) (*config).*(t->second) = value;
    if (!texts.contains(name) && !switches.contains(name))
      CommFun::LogErr("VoAppConfig: setting app." + name + " names no field of the app configuration");
    // A switch (IsDebug with IsSkipVideoAd, say) is "true" or "false", and only a developer build takes one
    // from the settings: a player's settings file must not turn on the debug roads (skipped reward videos).
    if (auto w = switches.find(name); w != switches.end()) {
      if (!engine::isDeveloperBuild())
        CommFun::LogErr("VoAppConfig: setting app." + name + " is taken only by a developer build");
      else if (value == "true" || value == "false")
        (*config).*(w->second) = value == "true";
      else
        CommFun::LogErr("VoAppConfig: setting app." + name + " is neither \"true\" nor \"false\"");
    }
  }
  instance() = std::move(config);
  return *instance();
}

std::string VoAppConfig::WxGyAppId() const {
  if (!IsRemoteTestOpt) return WxAndGYAppId;
  remoteTestWarning("");
  return {};
}

std::string VoAppConfig::WxGyAppSecret() const {
  if (!IsRemoteTestOpt) return WxAndGYSecret;
  remoteTestWarning("");
  return {};
}

std::string VoAppConfig::WxAdAndId() const {
  if (!IsRemoteTestOpt) return WxAdAndroidId;
  remoteTestWarning(" " + TestWxAdAndroidId);
  return TestWxAdAndroidId;
}

std::vector<std::string> VoAppConfig::AndRewardAdIds() const {
  if (IsRemoteTestOpt) remoteTestWarning(" " + TestAndRewardAdPosId.substr(0, 1));
  return AndRewardAdPosId;
}

std::string VoAppConfig::SplashPosId() const {
  if (!IsRemoteTestOpt) return AndSplashPosId;
  remoteTestWarning(" " + TestAndSplashPosId);
  return TestAndSplashPosId;
}

std::string VoAppConfig::InterstitialPosId() const {
  if (!IsRemoteTestOpt) return AndInterstitialPosId;
  remoteTestWarning(" " + TestAndInterstitialPosId);
  return TestAndInterstitialPosId;
}

std::string VoAppConfig::BannerPosId() const {
  if (!IsRemoteTestOpt) return AndBannerPosId;
  remoteTestWarning(" " + TestAndBannerPosId);
  return TestAndBannerPosId;
}

void VoAppConfig::onConfigUpdate() {
  if (current().IsDebug) CommFun::Log("VoAppConfig.onConfigUpdate");
  ABLazyConfig::onConfigUpdate();
}
