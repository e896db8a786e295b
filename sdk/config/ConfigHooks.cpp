/*
 * Keeps the hook table and the current configuration pointer in one function-local static, which
 * the engine reset replaces with a fresh State, so both are emptied together.
 */
#include "sdk/config/ConfigHooks.h"

#include "platform/engine/Reset.h"

namespace sdk::config {
namespace {

struct State {
  ConfigHooks hooks;
  ConfigData* config = nullptr;
};

State& state() {
  static State s;
  return s;
}

const engine::ResetHook resetConfigHooks{"sdk.ConfigHooks", engine::ResetLayer::Sdk, [] { state() = State{}; }};

}  // namespace

ConfigHooks& configHooks() {
  return state().hooks;
}

ConfigData* currentConfig() {
  return state().config;
}

void setCurrentConfig(ConfigData* config) {
  state().config = config;
}

}  // namespace sdk::config
