#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/sdk_api/SdkApi.h"

namespace boardtest {

class EventTrace;

// The SDK as the board sees it: every report lands in the trace ("sdk <call> <level>"), the level reward's
// pop-up closes on the next frame (closePendingReward), the configuration lists are set by the test.
class SdkDouble final : public sdk_api::SDKManager,
                        public sdk_api::QuorbisSDK,
                        public sdk_api::SDKData,
                        public sdk_api::Storage {
 public:
  explicit SdkDouble(EventTrace& trace) : trace_(trace) {}

  std::optional<std::vector<int>> buyPropsCfg;
  std::optional<std::vector<int>> gameReliveCfg;
  int switchReports = 0;

  void install();
  // Runs the hide callback of a level reward asked for before.
  void closePendingReward();

  void LevelStart(int level) override;
  void LevelPass(int level) override;
  void LevelFail(int level) override;
  void LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin) override;
  void Toast(std::string_view text) override;

  bool IsDebug() const override { return false; }
  engine::SceneObject* RootObject() const override { return nullptr; }
  std::optional<std::vector<int>> BuyPropsCfg() const override { return buyPropsCfg; }
  std::optional<std::vector<int>> GameReliveCfg() const override { return gameReliveCfg; }
  void SwitchReport() override;

  int FreeStepLevel() const override { return 0; }
  bool IsShowFlyRedBag() override { return false; }

  void setInt(std::string_view key, int value, bool sync) override;

 private:
  EventTrace& trace_;
  std::vector<std::function<void()>> pendingHides_;
};

}  // namespace boardtest
