/*
 * Reads the ConfigSpeed asset into one shared set of animation times. The first i() after start or
 * reset fills it, and further calls cost a flag test. Every field passes through readSeconds, so
 * no time outside 0 to 10 s gets in.
 */
#include "board/data/ConfigSpeed.h"

#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"
#include "platform/engine/Reset.h"

namespace {

board::KeptConfig<ConfigSpeed>& kept() {
  static board::KeptConfig<ConfigSpeed> config;
  return config;
}

// value arrives freshly constructed, so a member that is absent or refused leaves the class
// default: a settlementTime of 12 logs a line and stays 0.1, while 0 is accepted.
void fill(const nlohmann::json& object, ConfigSpeed& value) {
  board::readSeconds(object, "ConfigSpeed", "dropOneGridTime", value.dropOneGridTime);
  board::readSeconds(object, "ConfigSpeed", "rainBoomTime", value.rainBoomTime);
  board::readSeconds(object, "ConfigSpeed", "rainBoomStopTime", value.rainBoomStopTime);
  board::readSeconds(object, "ConfigSpeed", "rainBoomJiangeTime", value.rainBoomJiangeTime);
  board::readSeconds(object, "ConfigSpeed", "boomIntervalElimateTime", value.boomIntervalElimateTime);
  board::readSeconds(object, "ConfigSpeed", "doubleRainElimateTime", value.doubleRainElimateTime);
  board::readSeconds(object, "ConfigSpeed", "raniSkillCreateElimateTime", value.raniSkillCreateElimateTime);
  board::readSeconds(object, "ConfigSpeed", "boardShakeTime", value.boardShakeTime);
  board::readSeconds(object, "ConfigSpeed", "doubleRainShakeTime", value.doubleRainShakeTime);
  board::readSeconds(object, "ConfigSpeed", "DoubleRainJiangeTime", value.DoubleRainJiangeTime);
  board::readSeconds(object, "ConfigSpeed", "chuiziTime", value.chuiziTime);
  board::readSeconds(object, "ConfigSpeed", "doubleShakeTime", value.doubleShakeTime);
  board::readSeconds(object, "ConfigSpeed", "skillCreateTime", value.skillCreateTime);
  board::readSeconds(object, "ConfigSpeed", "settlementTime", value.settlementTime);
  board::readSeconds(object, "ConfigSpeed", "settlementShootTime", value.settlementShootTime);
  board::readSeconds(object, "ConfigSpeed", "boomElimateTime", value.boomElimateTime);
  board::readSeconds(object, "ConfigSpeed", "rocketBoomTime", value.rocketBoomTime);
  board::readSeconds(object, "ConfigSpeed", "doubleBoomTime", value.doubleBoomTime);
}

}  // namespace

// The pointer should not be held across a reset, since the next read may replace the object when
// the text has changed.
const ConfigSpeed* ConfigSpeed::i() {
  return kept().get("ConfigSpeed", fill);
}

namespace {
// Runs resetForTest as part of the engine's Board layer reset, so a new run does not rely on an
// earlier read.
const engine::ResetHook resetAsset{"board.ConfigSpeed", engine::ResetLayer::Board, [] { ConfigSpeed::resetForTest(); }};
}  // namespace

void ConfigSpeed::resetForTest() {
  kept().reset();
}
