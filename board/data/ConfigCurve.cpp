/*
 * Builds the ConfigCurve value from its JSON asset and shares one copy among callers of i(). The
 * first call runs fill on a fresh object, later calls return the same pointer, and the reset hook
 * makes the next call read the asset again. Members are looked up by name, so their order in the
 * asset does not matter.
 */
#include "board/data/ConfigCurve.h"

#include <nlohmann/json.hpp>

#include "board/data/ConfigAsset.h"
#include "platform/engine/Reset.h"

namespace {

board::KeptConfig<ConfigCurve>& kept() {
  static board::KeptConfig<ConfigCurve> config;
  return config;
}

// A curve that does not read stays empty.
void readCurve(const nlohmann::json& object, const char* name, ConfigCurveKeys& target) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (auto curve = motion::curveFromJson(*it)) target = std::move(*curve);
}

void fill(const nlohmann::json& object, ConfigCurve& value) {
  readCurve(object, "m_exchangeZ", value.m_exchangeZ);
  readCurve(object, "m_exchange", value.m_exchange);
  board::readSeconds(object, "ConfigCurve", "exchageTime", value.exchageTime);
  // exchageZ is an int, which selects the whole-number overload: -12 is accepted, while -12.0 is
  // refused and the default -10 stays.
  board::readNumber(object, "ConfigCurve", "exchageZ", value.exchageZ);
  readCurve(object, "m_Drop", value.m_Drop);
  board::readNumber(object, "ConfigCurve", "dropStartSpeed", value.dropStartSpeed);
  board::readNumber(object, "ConfigCurve", "dropAddSpeed", value.dropAddSpeed);
  board::readNumber(object, "ConfigCurve", "dropmaxSpeed", value.dropmaxSpeed);
  board::readNumber(object, "ConfigCurve", "collectSpeed", value.collectSpeed);
  board::readNumber(object, "ConfigCurve", "collectSpeedAcc", value.collectSpeedAcc);
  board::readNumber(object, "ConfigCurve", "collectAngleSpeed", value.collectAngleSpeed);
  readCurve(object, "m_collectScale", value.m_collectScale);
  readCurve(object, "m_collectAlpha", value.m_collectAlpha);
  readCurve(object, "m_RocketMove", value.m_RocketMove);
}

}  // namespace

const ConfigCurve* ConfigCurve::i() {
  return kept().get("ConfigCurve", fill);
}

namespace {
const engine::ResetHook resetAsset{"board.ConfigCurve", engine::ResetLayer::Board, [] { ConfigCurve::resetForTest(); }};
}  // namespace

void ConfigCurve::resetForTest() {
  // Clears just the "current" mark; the old value stays in memory until a later read replaces it.
  kept().reset();
}
