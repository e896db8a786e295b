/*
 * Resolves each SDK service from sdk_api::services() at the moment of the call and falls back to a
 * static null object when its pointer is null. Callers always get a usable reference, and a
 * service installed later is picked up by the next call.
 */
#include "board/ports/SdkPorts.h"

namespace board {
namespace {

class NullSdkManager final : public sdk_api::SDKManager {
 public:
  void LevelStart(int) override {}
  void LevelPass(int) override {}
  void LevelFail(int) override {}
  void LevelReward(std::function<void()>, std::function<void()> onHide, int) override {
    // onHide runs before LevelReward returns, so the caller's state must be ready for it by then.
    // The first callback is never called, and an empty onHide is skipped.
    if (onHide) onHide();
  }
  void Toast(std::string_view) override {}
};

class NullQuorbisSdk final : public sdk_api::QuorbisSDK {
 public:
  bool IsDebug() const override { return false; }
  // Unlike the accessors below, this can be null, so the caller has to check it.
  engine::SceneObject* RootObject() const override { return nullptr; }
  // nullopt says there is no configuration at all, which differs from an empty list.
  std::optional<std::vector<int>> BuyPropsCfg() const override { return std::nullopt; }
  std::optional<std::vector<int>> GameReliveCfg() const override { return std::nullopt; }
  void SwitchReport() override {}
};

class NullSdkData final : public sdk_api::SDKData {
 public:
  int FreeStepLevel() const override { return 0; }
  bool IsShowFlyRedBag() override { return false; }
};

class NullStorage final : public sdk_api::Storage {
 public:
  void setInt(std::string_view, int, bool) override {}
};

}  // namespace

sdk_api::SDKManager& sdkManager() {
  static NullSdkManager none;
  sdk_api::SDKManager* installed = sdk_api::services().sdkManager;
  return installed ? *installed : none;
}

sdk_api::QuorbisSDK& quorbisSDK() {
  static NullQuorbisSdk none;
  sdk_api::QuorbisSDK* installed = sdk_api::services().sdk;
  return installed ? *installed : none;
}

sdk_api::SDKData& sdkData() {
  static NullSdkData none;
  sdk_api::SDKData* installed = sdk_api::services().sdkData;
  return installed ? *installed : none;
}

sdk_api::Storage& sdkStorage() {
  static NullStorage none;
  sdk_api::Storage* installed = sdk_api::services().storage;
  return installed ? *installed : none;
}

}  // namespace board
