#include "sdk/lang/Language.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/sdk_api/SdkApi.h"
#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/ui/LoadMgr.h"
#include "sdk/ui/UiSeams.h"

namespace {

struct Table {
  std::map<std::string, Language::Value, std::less<>> values;
  std::map<std::string, bool, std::less<>> isList;
};

Table makeTable() {
  Table t;
#define GAME_KEY(k)                    \
  t.values.emplace(#k, std::string()); \
  t.isList.emplace(#k, false);
#define SDK_KEY(k)                        \
  t.values.emplace(#k, std::monostate{}); \
  t.isList.emplace(#k, false);
#define SDK_LIST(k)                       \
  t.values.emplace(#k, std::monostate{}); \
  t.isList.emplace(#k, true);
#include "sdk/lang/LanguageKeys.def"
  return t;
}

Table& table() {
  static Table t = makeTable();
  return t;
}

const engine::ResetHook resetLanguage{"sdk.Language", engine::ResetLayer::Sdk, [] { table() = makeTable(); }};

std::vector<std::string> splitAll(std::string_view text, char sep) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(sep, at)) != std::string_view::npos; at = next + 1)
    parts.emplace_back(text.substr(at, next - at));
  parts.emplace_back(text.substr(at));
  return parts;
}

}  // namespace

int Language::CodecKey() {
  return sdk::sdkSettings().codec.langKey;
}

std::string Language::Encode(std::string_view plain) {
  return CommFun::EncodeStr(plain, CodecKey());
}

std::string Language::Decode(std::string_view scrambled) {
  return CommFun::DecodeStr(scrambled, CodecKey());
}

bool Language::HasKey(std::string_view key) {
  return table().values.find(key) != table().values.end();
}

bool Language::IsListKey(std::string_view key) {
  auto it = table().isList.find(key);
  return it != table().isList.end() && it->second;
}

bool Language::SetRaw(std::string_view key, Value value) {
  auto it = table().values.find(key);
  if (it == table().values.end()) return false;
  const bool list = IsListKey(key);
  if (list ? std::holds_alternative<std::string>(value) : std::holds_alternative<std::vector<std::string>>(value))
    return false;
  it->second = std::move(value);
  return true;
}

std::optional<std::string> Language::GetStrByKey(std::string_view key) {
  auto it = table().values.find(key);
  if (it == table().values.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::nullopt;
}

std::string Language::Text(std::string_view key) {
  std::optional<std::string> raw = GetStrByKey(key);
  return raw ? Decode(*raw) : std::string();
}

std::string Language::TextAt(std::string_view key, int index) {
  auto it = table().values.find(key);
  if (it == table().values.end()) return {};
  const auto* items = std::get_if<std::vector<std::string>>(&it->second);
  if (!items || index < 0 || static_cast<std::size_t>(index) >= items->size()) return {};
  return Decode((*items)[static_cast<std::size_t>(index)]);
}

bool Language::ApplyAssetText(std::string_view json) {
  nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) return false;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it->is_string()) {
      SetRaw(it.key(), it->get<std::string>());
    } else if (it->is_array()) {
      std::vector<std::string> items;
      bool texts = true;
      for (const auto& item : *it) {
        if (!item.is_string()) {
          texts = false;
          break;
        }
        items.push_back(item.get<std::string>());
      }
      if (texts) SetRaw(it.key(), std::move(items));
    }
  }
  CommFun::Log("同步数据[Language]成功!");
  return true;
}

void Language::Init() {
  const sdk_api::ELanguage lang = sdk::ui::uiSeams().language ? sdk::ui::uiSeams().language() : sdk_api::ELanguage::CN;
  const std::string base = std::string("Quorbis/Config/Language") + (lang == sdk_api::ELanguage::EN ? "EN" : "CN");
  std::vector<std::string> paths{base + "/LanguageConfig"};
  const std::string appId = sdk::ui::uiSeams().appId ? sdk::ui::uiSeams().appId() : std::string();
  if (!appId.empty()) paths.push_back(base + "/GameLangConfig/" + appId);
  if (sdk::ui::hasConfig() && sdk::ui::isScoreModel()) paths.push_back(base + "/ScoreLangConfig");
  for (const std::string& path : paths) {
    std::optional<std::string> text = LoadMgr::ins().GetBaseStrByPath(path);
    if (!text || text->empty()) continue;
    if (!ApplyAssetText(*text)) CommFun::LogErr("Language asset is not a JSON object: " + path);
  }
}

void Language::FillRemoteLanguage(std::string_view text) {
  if (text.empty()) return;
  for (const std::string& entry : splitAll(text, '|')) {
    if (entry.empty()) continue;
    const std::vector<std::string> parts = splitAll(entry, ':');
    if (parts.size() < 2) {
      CommFun::LogErr("Language entry without a value skipped: " + entry);
      continue;
    }
    const std::string& key = parts[0];
    const std::string& value = parts[1];
    if (!HasKey(key)) {
      CommFun::LogErr("Language key unknown, skipped: " + key);
      continue;
    }
    const bool listValue = value.find('[') != std::string::npos;
    if (listValue != IsListKey(key) || (listValue && value.size() < 2)) {
      CommFun::LogErr("Language value of the wrong kind skipped: " + key);
      continue;
    }
    if (listValue) {
      std::vector<std::string> items;
      for (const std::string& item : splitAll(std::string_view(value).substr(1, value.size() - 2), ','))
        items.push_back(Encode(item));
      SetRaw(key, std::move(items));
    } else {
      SetRaw(key, Encode(value));
    }
  }
}
