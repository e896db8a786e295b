#include "board/data/ConfigSpeed.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"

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
      using board::readNumber;
      readNumber(*json, "dropOneGridTime", speed->dropOneGridTime);
      readNumber(*json, "rainBoomTime", speed->rainBoomTime);
      readNumber(*json, "rainBoomStopTime", speed->rainBoomStopTime);
      readNumber(*json, "rainBoomJiangeTime", speed->rainBoomJiangeTime);
      readNumber(*json, "boomIntervalElimateTime", speed->boomIntervalElimateTime);
      readNumber(*json, "doubleRainElimateTime", speed->doubleRainElimateTime);
      readNumber(*json, "raniSkillCreateElimateTime", speed->raniSkillCreateElimateTime);
      readNumber(*json, "boardShakeTime", speed->boardShakeTime);
      readNumber(*json, "doubleRainShakeTime", speed->doubleRainShakeTime);
      readNumber(*json, "DoubleRainJiangeTime", speed->DoubleRainJiangeTime);
      readNumber(*json, "chuiziTime", speed->chuiziTime);
      readNumber(*json, "doubleShakeTime", speed->doubleShakeTime);
      readNumber(*json, "skillCreateTime", speed->skillCreateTime);
      readNumber(*json, "settlementTime", speed->settlementTime);
      readNumber(*json, "settlementShootTime", speed->settlementShootTime);
      readNumber(*json, "boomElimateTime", speed->boomElimateTime);
      readNumber(*json, "rocketBoomTime", speed->rocketBoomTime);
      readNumber(*json, "doubleBoomTime", speed->doubleBoomTime);
      state.asset = std::move(speed);
    }
  }
  return state.asset.get();
}

void ConfigSpeed::resetForTest() {
  loaded() = Loaded{};
}
