/*
 * Adapts the SDK's static classes to the abstract interfaces of sdk_api, so that code holding only
 * the interfaces reaches the real facade, switches and game bridge. The adapters hold no state:
 * each call goes to the global class of the same name, which the leading :: picks over the sdk_api
 * one. serveGameApi first lets the log, storage and configuration services install themselves,
 * then adds its three adapters to the table.
 */
#include "sdk/game/GameApiServices.h"

#include "sdk/QuorbisSDK.h"
#include "sdk/SdkApiServices.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/Constants.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"

namespace sdk {
namespace {

class ApiQuorbisSDK final : public sdk_api::QuorbisSDK {
 public:
  bool IsDebug() const override { return ::QuorbisSDK::IsDebug(); }
  engine::SceneObject* RootObject() const override { return ::QuorbisSDK::RootObject(); }
  // The configuration can be absent; a null pointer becomes nullopt, so callers need one test
  // only.
  std::optional<std::vector<int>> BuyPropsCfg() const override {
    ConfigData* config = ::QuorbisSDK::Config();
    return config ? config->BuyPropsCfg() : std::nullopt;
  }
  std::optional<std::vector<int>> GameReliveCfg() const override {
    ConfigData* config = ::QuorbisSDK::Config();
    return config ? config->GameReliveCfg() : std::nullopt;
  }
  void SwitchReport() override { ::QuorbisSDK::SwitchReport(); }
};

class ApiSDKData final : public sdk_api::SDKData {
 public:
  int FreeStepLevel() const override { return static_cast<int>(::SDKData::Instance().FreeStepLevel()); }
  // Not const, because a true answer restarts the shared cool-down: two calls in a row can give
  // true, then false.
  bool IsShowFlyRedBag() override { return ::SDKData::Instance().IsShowFlyRedBag(); }
};

class ApiSDKManager final : public sdk_api::SDKManager {
 public:
  void LevelStart(int level) override { ::SDKManager::LevelStart(level); }
  void LevelPass(int level) override { ::SDKManager::LevelPass(level); }
  void LevelFail(int level) override { ::SDKManager::LevelFail(level); }
  void LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin) override {
    ::SDKManager::LevelReward(std::move(onShow), std::move(onHide), origin);
  }
  void Toast(std::string_view text) override { ::SDKManager::Toast(std::string(text)); }
};

}  // namespace

void serveGameApi() {
  serveSdkApi();
  serveConfigApi();
  // The table keeps plain pointers to these adapters, so they are static and outlive every user.
  static ApiQuorbisSDK facade;
  static ApiSDKData data;
  static ApiSDKManager manager;
  // Works on a copy of the current table; starting from an empty one would drop the services
  // installed before.
  sdk_api::Services services = sdk_api::services();
  services.sdk = &facade;
  services.sdkData = &data;
  services.sdkManager = &manager;
  sdk_api::install(services);
}

}  // namespace sdk
