#include "board/data/ConfigTime.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"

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
      using board::readNumber;
      readNumber(*json, "normal_elementTime", times->normal_elementTime);
      readNumber(*json, "m_RocketMove", times->m_RocketMove);
      readNumber(*json, "h_jiangeTime", times->h_jiangeTime);
      readNumber(*json, "H_V_elementTime", times->H_V_elementTime);
      readNumber(*json, "boom_elementTime", times->boom_elementTime);
      readNumber(*json, "three_H_V_elementTime", times->three_H_V_elementTime);
      readNumber(*json, "double_boom_elementTime", times->double_boom_elementTime);
      readNumber(*json, "raniBoom_elementTime", times->raniBoom_elementTime);
      readNumber(*json, "skill_Gather_together", times->skill_Gather_together);
      state.asset = std::move(times);
    }
  }
  return state.asset.get();
}

void ConfigTime::resetForTest() {
  loaded() = Loaded{};
}
