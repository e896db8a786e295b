#include "board/data/ConfigTime.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"
#include "platform/engine/Reset.h"

namespace {

struct Loaded {
  bool ready = false;
  std::unique_ptr<ConfigTime> asset;
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

}  // namespace

const ConfigTime* ConfigTime::i() {
  Loaded& state = loaded();
  if (!state.ready) {
    state.ready = true;
    if (auto json = board::loadConfigAsset("ConfigTime")) {
      auto times = std::make_unique<ConfigTime>();
      board::readSeconds(*json, "ConfigTime", "normal_elementTime", times->normal_elementTime);
      board::readSeconds(*json, "ConfigTime", "m_RocketMove", times->m_RocketMove);
      board::readSeconds(*json, "ConfigTime", "h_jiangeTime", times->h_jiangeTime);
      board::readSeconds(*json, "ConfigTime", "H_V_elementTime", times->H_V_elementTime);
      board::readSeconds(*json, "ConfigTime", "boom_elementTime", times->boom_elementTime);
      board::readSeconds(*json, "ConfigTime", "three_H_V_elementTime", times->three_H_V_elementTime);
      board::readSeconds(*json, "ConfigTime", "double_boom_elementTime", times->double_boom_elementTime);
      board::readSeconds(*json, "ConfigTime", "raniBoom_elementTime", times->raniBoom_elementTime);
      board::readSeconds(*json, "ConfigTime", "skill_Gather_together", times->skill_Gather_together);
      state.asset = std::move(times);
    }
    // A missing or damaged asset was reported by the loader; the board runs on the defaults.
    if (!state.asset) state.asset = std::make_unique<ConfigTime>();
  }
  return state.asset.get();
}

namespace {
const engine::ResetHook resetAsset{"board.ConfigTime", engine::ResetLayer::Board, [] { ConfigTime::resetForTest(); }};
}  // namespace

void ConfigTime::resetForTest() {
  loaded() = Loaded{};
}
