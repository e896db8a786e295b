#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/schedule/TimeState.h"

// The configuration switches the game reads, each read from the current configuration at every access
// (off, 0 or none before a configuration exists), and the floating envelope's cool-down. One instance,
// kept for the run; engine::reset() forgets it. Main thread only.
class SDKData {
 public:
  static SDKData& Instance();

  bool IsOpenRedBag() const;
  bool IsOpenFission() const;
  bool IsOpenDoubleReward() const;
  bool isScoreModel() const;
  std::string Chanel() const;
  bool IsHideVideoIcon() const;
  // False while the cash layer is off or the cool-down runs; otherwise restarts the cool-down with
  // FlyRedBagCD seconds of scaled game time and answers true.
  bool IsShowFlyRedBag();
  float FlyRedBagCD() const;
  float FlyRedBagMoveWaitTime() const;
  bool IsNeedLogin() const;
  std::optional<std::vector<std::string>> LoginOpt() const;
  float FreeStepLevel() const;
  bool IsShowSign() const;
  bool IsShowZhuanPan() const;
  bool IsShowMiaoSha() const;
  bool IsShowShouTu() const;
  bool IsShowQiangTi() const;
  bool IsShowMiaoShaTips() const;

 private:
  TimeState m_coolTime;
};
