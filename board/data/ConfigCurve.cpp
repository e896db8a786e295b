#include "board/data/ConfigCurve.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"
#include "platform/engine/Reset.h"

namespace {

struct Loaded {
  bool ready = false;
  std::unique_ptr<ConfigCurve> asset;
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

// A curve that does not read stays empty.
void readCurve(const nlohmann::json& object, const char* name, ConfigCurveKeys& target) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (auto curve = motion::curveFromJson(*it)) target = std::move(*curve);
}

}  // namespace

const ConfigCurve* ConfigCurve::i() {
  Loaded& state = loaded();
  if (!state.ready) {
    state.ready = true;
    if (auto json = board::loadConfigAsset("ConfigCurve")) {
      auto curve = std::make_unique<ConfigCurve>();
      readCurve(*json, "m_exchangeZ", curve->m_exchangeZ);
      readCurve(*json, "m_exchange", curve->m_exchange);
      board::readSeconds(*json, "ConfigCurve", "exchageTime", curve->exchageTime);
      board::readNumber(*json, "ConfigCurve", "exchageZ", curve->exchageZ);
      readCurve(*json, "m_Drop", curve->m_Drop);
      board::readNumber(*json, "ConfigCurve", "dropStartSpeed", curve->dropStartSpeed);
      board::readNumber(*json, "ConfigCurve", "dropAddSpeed", curve->dropAddSpeed);
      board::readNumber(*json, "ConfigCurve", "dropmaxSpeed", curve->dropmaxSpeed);
      board::readNumber(*json, "ConfigCurve", "collectSpeed", curve->collectSpeed);
      board::readNumber(*json, "ConfigCurve", "collectSpeedAcc", curve->collectSpeedAcc);
      board::readNumber(*json, "ConfigCurve", "collectAngleSpeed", curve->collectAngleSpeed);
      readCurve(*json, "m_collectScale", curve->m_collectScale);
      readCurve(*json, "m_collectAlpha", curve->m_collectAlpha);
      readCurve(*json, "m_RocketMove", curve->m_RocketMove);
      state.asset = std::move(curve);
    }
    // A missing or damaged asset was reported by the loader; the board runs on the defaults.
    if (!state.asset) state.asset = std::make_unique<ConfigCurve>();
  }
  return state.asset.get();
}

namespace {
const engine::ResetHook resetAsset{"board.ConfigCurve", engine::ResetLayer::Board, [] { ConfigCurve::resetForTest(); }};
}  // namespace

void ConfigCurve::resetForTest() {
  loaded() = Loaded{};
}
