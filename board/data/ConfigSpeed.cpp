#include "board/data/ConfigSpeed.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"
#include "platform/engine/Reset.h"

namespace {

struct Loaded {
  bool ready = false;
  std::unique_ptr<ConfigSpeed> asset;
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

}  // namespace

const ConfigSpeed* ConfigSpeed::i() {
  Loaded& state = loaded();
  if (!state.ready) {
    state.ready = true;
    if (auto json = board::loadConfigAsset("ConfigSpeed")) {
      auto speed = std::make_unique<ConfigSpeed>();
      board::readSeconds(*json, "ConfigSpeed", "dropOneGridTime", speed->dropOneGridTime);
      board::readSeconds(*json, "ConfigSpeed", "rainBoomTime", speed->rainBoomTime);
      board::readSeconds(*json, "ConfigSpeed", "rainBoomStopTime", speed->rainBoomStopTime);
      board::readSeconds(*json, "ConfigSpeed", "rainBoomJiangeTime", speed->rainBoomJiangeTime);
      board::readSeconds(*json, "ConfigSpeed", "boomIntervalElimateTime", speed->boomIntervalElimateTime);
      board::readSeconds(*json, "ConfigSpeed", "doubleRainElimateTime", speed->doubleRainElimateTime);
      board::readSeconds(*json, "ConfigSpeed", "raniSkillCreateElimateTime", speed->raniSkillCreateElimateTime);
      board::readSeconds(*json, "ConfigSpeed", "boardShakeTime", speed->boardShakeTime);
      board::readSeconds(*json, "ConfigSpeed", "doubleRainShakeTime", speed->doubleRainShakeTime);
      board::readSeconds(*json, "ConfigSpeed", "DoubleRainJiangeTime", speed->DoubleRainJiangeTime);
      board::readSeconds(*json, "ConfigSpeed", "chuiziTime", speed->chuiziTime);
      board::readSeconds(*json, "ConfigSpeed", "doubleShakeTime", speed->doubleShakeTime);
      board::readSeconds(*json, "ConfigSpeed", "skillCreateTime", speed->skillCreateTime);
      board::readSeconds(*json, "ConfigSpeed", "settlementTime", speed->settlementTime);
      board::readSeconds(*json, "ConfigSpeed", "settlementShootTime", speed->settlementShootTime);
      board::readSeconds(*json, "ConfigSpeed", "boomElimateTime", speed->boomElimateTime);
      board::readSeconds(*json, "ConfigSpeed", "rocketBoomTime", speed->rocketBoomTime);
      board::readSeconds(*json, "ConfigSpeed", "doubleBoomTime", speed->doubleBoomTime);
      state.asset = std::move(speed);
    }
    // A missing or damaged asset was reported by the loader; the board runs on the defaults.
    if (!state.asset) state.asset = std::make_unique<ConfigSpeed>();
  }
  return state.asset.get();
}

namespace {
const engine::ResetHook resetAsset{"board.ConfigSpeed", engine::ResetLayer::Board, [] { ConfigSpeed::resetForTest(); }};
}  // namespace

void ConfigSpeed::resetForTest() {
  loaded() = Loaded{};
}
