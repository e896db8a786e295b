#include "board/data/ConfigCurve.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"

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
      using board::readNumber;
      readCurve(*json, "m_exchangeZ", curve->m_exchangeZ);
      readCurve(*json, "m_exchange", curve->m_exchange);
      readNumber(*json, "exchageTime", curve->exchageTime);
      readNumber(*json, "exchageZ", curve->exchageZ);
      readCurve(*json, "m_Drop", curve->m_Drop);
      readNumber(*json, "dropStartSpeed", curve->dropStartSpeed);
      readNumber(*json, "dropAddSpeed", curve->dropAddSpeed);
      readNumber(*json, "dropmaxSpeed", curve->dropmaxSpeed);
      readNumber(*json, "collectSpeed", curve->collectSpeed);
      readNumber(*json, "collectSpeedAcc", curve->collectSpeedAcc);
      readNumber(*json, "collectAngleSpeed", curve->collectAngleSpeed);
      readCurve(*json, "m_collectScale", curve->m_collectScale);
      readCurve(*json, "m_collectAlpha", curve->m_collectAlpha);
      readCurve(*json, "m_RocketMove", curve->m_RocketMove);
      state.asset = std::move(curve);
    }
  }
  return state.asset.get();
}

void ConfigCurve::resetForTest() {
  loaded() = Loaded{};
}
