/*
 * Keeps one set of developer switches and fills it lazily: i() takes the text from the asset, or
 * from the file given to SetAssetFile, and has it read by Parse. Parse starts from the defaults,
 * and read() overwrites a field only when its key is present with a fitting value. Changes made
 * through the reference from i() last until SetAssetFile or Reset drops the loaded set.
 */
#include "core/config/ConfigDev.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/resource/LoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

namespace {

struct State {
  std::optional<ConfigDev> loaded;
  std::filesystem::path file;  // empty: the asset
};

// A function-local static is built on first use, so it is ready even when called during static
// initialisation.
State& state() {
  static State s;
  return s;
}

template <class T>
void read(const nlohmann::json& json, const char* key, T& field, const std::string& source) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return void(field = it->template get<bool>());
  } else {
    // A number past the field's range would be cut to some other value.
    if (it->is_number_integer() && !(it->is_number_unsigned() && it->template get<std::uint64_t>() > INT_MAX)) {
      // Cannot overflow here: 2147483648 is parsed as unsigned and stopped by the test above,
      // while -2147483649 gets through and is stopped by the range test below.
      const auto value = it->template get<std::int64_t>();
      if (value >= INT_MIN && value <= INT_MAX) return void(field = static_cast<T>(value));
    }
  }
  // Reached by any present value that did not fit, such as 1 for a bool or 200.0 for an int.
  engine::logError("ConfigDev: \"" + std::string(key) + "\" in " + source +
                   " has the wrong type or is out of range; default kept");
}

}  // namespace

ConfigDev ConfigDev::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::logError("ConfigDev: " + file.string() + " cannot be read; defaults used");
    return {};
  }
  return Parse(std::string(std::istreambuf_iterator<char>(in), {}), file.string());
}

ConfigDev ConfigDev::Parse(const std::string& text, const std::string& source) {
  ConfigDev config;
  // With exceptions off, malformed text gives a discarded value, which is no object, so the one
  // test below catches it too.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::logError("ConfigDev: " + source + " is no JSON object; defaults used");
    return config;
  }
  read(json, "isDebugModel", config.isDebugModel, source);
  read(json, "isShowDebugBtn", config.isShowDebugBtn, source);
  read(json, "isShowFPS", config.isShowFPS, source);
  read(json, "isShowGUI", config.isShowGUI, source);
  read(json, "IsTimeScale", config.IsTimeScale, source);
  read(json, "IsClear", config.IsClear, source);
  read(json, "isLog", config.isLog, source);
  read(json, "isLock", config.isLock, source);
  read(json, "isLimitSkill", config.isLimitSkill, source);
  read(json, "releaseLevel", config.releaseLevel, source);
  read(json, "releaseLevelCount", config.releaseLevelCount, source);
  read(json, "closeGuide", config.closeGuide, source);
  return config;
}

namespace {

// The asset through the resource loader, by its catalogue id.
ConfigDev loadAsset() {
  std::optional<std::string> text = LoadManager::Instance()->LoadDataText("ConfigDev");
  if (!text) {
    engine::logError("ConfigDev: the asset \"ConfigDev\" cannot be loaded; defaults used");
    return {};
  }
  return ConfigDev::Parse(*text, "the asset \"ConfigDev\"");
}

}  // namespace

ConfigDev& ConfigDev::i() {
  State& s = state();
  if (!s.loaded) {
    // Defaults returned after a failed read are stored as well, so the failure is logged once and
    // not retried on each call.
    s.loaded = s.file.empty() ? loadAsset() : Load(s.file);
  }
  return *s.loaded;
}

bool ConfigDev::isReady() {
  return state().loaded.has_value();
}

// References obtained earlier from i() dangle after this, since the set they name is destroyed.
void ConfigDev::SetAssetFile(std::filesystem::path file) {
  state().file = std::move(file);
  state().loaded.reset();
}

const engine::ResetHook ConfigDev::resetHook_{"core.ConfigDev", engine::ResetLayer::Core, [] { Reset(); }};

void ConfigDev::Reset() {
  state() = State{};
}
