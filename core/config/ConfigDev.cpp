#include "core/config/ConfigDev.h"

#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/util/UtilityEnv.h"
#include "platform/engine/Log.h"

namespace {

struct State {
  std::optional<ConfigDev> loaded;
  std::filesystem::path file;  // empty: the asset
};

State& state() {
  static State s;
  return s;
}

template <class T>
void read(const nlohmann::json& json, const char* key, T& field, const std::filesystem::path& file) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return void(field = it->template get<bool>());
  } else {
    if (it->is_number_integer()) return void(field = it->template get<T>());
  }
  engine::logError("ConfigDev: \"" + std::string(key) + "\" in " + file.string() + " has the wrong type; default kept");
}

}  // namespace

ConfigDev ConfigDev::Load(const std::filesystem::path& file) {
  ConfigDev config;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::logError("ConfigDev: " + file.string() + " cannot be read; defaults used");
    return config;
  }
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    engine::logError("ConfigDev: " + file.string() + " is no JSON object; defaults used");
    return config;
  }
  read(json, "isDebugModel", config.isDebugModel, file);
  read(json, "isShowDebugBtn", config.isShowDebugBtn, file);
  read(json, "isShowFPS", config.isShowFPS, file);
  read(json, "isShowGUI", config.isShowGUI, file);
  read(json, "IsTimeScale", config.IsTimeScale, file);
  read(json, "IsClear", config.IsClear, file);
  read(json, "isLog", config.isLog, file);
  read(json, "isLock", config.isLock, file);
  read(json, "isLimitSkill", config.isLimitSkill, file);
  read(json, "releaseLevel", config.releaseLevel, file);
  read(json, "releaseLevelCount", config.releaseLevelCount, file);
  read(json, "closeGuide", config.closeGuide, file);
  return config;
}

ConfigDev& ConfigDev::i() {
  State& s = state();
  if (!s.loaded) {
    const std::filesystem::path file =
        s.file.empty() ? std::filesystem::path(utilityEnv().assetsPath) / "config" / "ConfigDev.json" : s.file;
    s.loaded = Load(file);
  }
  return *s.loaded;
}

bool ConfigDev::isReady() {
  return state().loaded.has_value();
}

void ConfigDev::SetAssetFile(std::filesystem::path file) {
  state().file = std::move(file);
}

void ConfigDev::Reset() {
  state().loaded.reset();
}
