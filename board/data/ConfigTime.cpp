/*
 * Reads the ConfigTime asset into one shared set of clearing times, on the same first-call and
 * reset cycle as a KeptConfig value. Times are taken from 0 to 10 s.
 */
#include "board/data/ConfigTime.h"

#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"
#include "platform/engine/Reset.h"

namespace {

board::KeptConfig<ConfigTime>& kept() {
  static board::KeptConfig<ConfigTime> config;
  return config;
}

// The defaults here are all 0, so an absent or refused member gives no time at all: a
// boom_elementTime of -1 logs a line and stays 0.
void fill(const nlohmann::json& object, ConfigTime& value) {
  board::readSeconds(object, "ConfigTime", "normal_elementTime", value.normal_elementTime);
  board::readSeconds(object, "ConfigTime", "m_RocketMove", value.m_RocketMove);
  board::readSeconds(object, "ConfigTime", "h_jiangeTime", value.h_jiangeTime);
  board::readSeconds(object, "ConfigTime", "H_V_elementTime", value.H_V_elementTime);
  board::readSeconds(object, "ConfigTime", "boom_elementTime", value.boom_elementTime);
  board::readSeconds(object, "ConfigTime", "three_H_V_elementTime", value.three_H_V_elementTime);
  board::readSeconds(object, "ConfigTime", "double_boom_elementTime", value.double_boom_elementTime);
  board::readSeconds(object, "ConfigTime", "raniBoom_elementTime", value.raniBoom_elementTime);
  board::readSeconds(object, "ConfigTime", "skill_Gather_together", value.skill_Gather_together);
}

}  // namespace

const ConfigTime* ConfigTime::i() {
  return kept().get("ConfigTime", fill);
}

namespace {
const engine::ResetHook resetAsset{"board.ConfigTime", engine::ResetLayer::Board, [] { ConfigTime::resetForTest(); }};
}  // namespace

void ConfigTime::resetForTest() {
  // Nothing is read here; the asset is loaded again when i() is next called.
  kept().reset();
}
