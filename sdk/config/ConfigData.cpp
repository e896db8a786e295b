#include "sdk/config/ConfigData.h"

#include <algorithm>
#include <cstdlib>

#include "sdk/CommFun.h"
#include "sdk/bridge/JniBridge.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/ConfigValue.h"
#include "sdk/config/Constants.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/settings/SecretMask.h"

namespace {

using Json = ConfigData::Json;
using sdk::config::toBoolean;
using sdk::config::toText;
using sdk::config::toWhole;

void conversionFailed(std::string_view key, const std::string& why) {
  CommFun::OnError(10003, std::string(key) + "|" + why);
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

template <typename T>
const T* memo(const std::map<std::string, std::any>& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace

// --- Layers ------------------------------------------------------------------------------------------------

void ConfigData::SetLocal(const Json& object) {
  if (local_ || !object.is_object()) return;
  local_ = object;
  layerChanged();
}

void ConfigData::SetLastCache(const Json& object) {
  manually_.reset();
  _memoryCacheMap.clear();
  lastTimeCache_ = object.is_object() ? std::optional<Json>(object) : std::nullopt;
  layerChanged();
}

void ConfigData::SetRemote(const Json& object) {
  SetLastCache(object);
  IsLoadedNetConf = true;
  IsLoading = false;
}

void ConfigData::ManuallySetConf(const std::string& key, const Json& value) {
  _memoryCacheMap.erase(key);
  if (!manually_) manually_ = Json::object();
  (*manually_)[key] = value;
  if (key == "sb") layerChanged();
}

void ConfigData::ClearRemoteAndLastCache() {
  lastTimeCache_.reset();
  manually_.reset();
  _memoryCacheMap.clear();
  layerChanged();
}

bool ConfigData::_isContainsKey(std::string_view key) const {
  for (const auto* layer : {&manually_, &lastTimeCache_, &local_})
    if (*layer && (*layer)->contains(key)) return true;
  return false;
}

void ConfigData::layerChanged() {
  // The per-app value of the second request signature is a secret from now on.
  sdk::setRuntimeSecret("config.sb", getText("sb"));
}

// --- Typed reads ---------------------------------------------------------------------------------------------

const Json* ConfigData::find(std::string_view key, bool nullPasses) const {
  for (const auto* layer : {&manually_, &lastTimeCache_, &local_}) {
    if (!*layer) continue;
    auto it = (*layer)->find(key);
    if (it == (*layer)->end()) continue;
    if (nullPasses && it->is_null()) continue;
    return &*it;
  }
  return nullptr;
}

std::int32_t ConfigData::getInt(std::string_view key) const {
  const Json* value = find(key, false);
  if (!value) return 0;
  std::string why;
  if (auto whole = toWhole(*value, &why)) return *whole;
  conversionFailed(key, why);
  return 0;
}

std::string ConfigData::getText(std::string_view key) const {
  const Json* value = find(key, true);
  if (!value) return {};
  std::string why;
  if (auto text = toText(*value, &why)) return *text;
  conversionFailed(key, why);
  return {};
}

bool ConfigData::getBool(std::string_view key) const {
  const Json* value = find(key, true);
  if (!value) return false;
  std::string why;
  if (auto on = toBoolean(*value, &why)) return *on;
  conversionFailed(key, why);
  return false;
}

std::optional<Json> ConfigData::getArray(std::string_view key) const {
  const Json* value = find(key, true);
  if (!value) return std::nullopt;
  if (value->is_array()) return *value;
  conversionFailed(key, std::string("no array in ") + value->type_name());
  return std::nullopt;
}

std::optional<Json> ConfigData::getObject(std::string_view key) const {
  const Json* value = find(key, true);
  if (!value) return std::nullopt;
  if (value->is_object()) return *value;
  conversionFailed(key, std::string("no object in ") + value->type_name());
  return std::nullopt;
}

std::int32_t ConfigData::getInt(std::string_view key, std::int32_t defaultValue) const {
  return _isContainsKey(key) ? getInt(key) : defaultValue;
}

std::string ConfigData::getText(std::string_view key, std::string_view defaultValue) const {
  if (!_isContainsKey(key)) return std::string(defaultValue);
  std::string text = getText(key);
  return text.empty() ? std::string(defaultValue) : text;
}

std::optional<std::vector<std::string>> ConfigData::getStrAryByCache(std::string_view key, char separator) const {
  if (!_isContainsKey(key)) return std::nullopt;
  const std::string text = getText(key);
  if (text.empty()) return std::nullopt;
  return split(text, separator);
}

std::optional<std::vector<int>> ConfigData::getIntAryByCache(std::string_view key, char separator) const {
  if (!_isContainsKey(key)) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& piece : split(getText(key), separator)) numbers.push_back(CommFun::Str2Int(piece));
  return numbers;
}

std::optional<ConfigData::Table> ConfigData::getComplexConfByCache(std::string_view key, bool firstIsKey) const {
  if (!_isContainsKey(key)) return std::nullopt;
  return CommFun::ParseConfig(getText(key), firstIsKey);
}

// --- The getters of the key table ----------------------------------------------------------------------------

#define CONFIG_SWITCH(name, key)  \
  bool ConfigData::name() const { \
    return getInt(key) == 1;      \
  }
#define CONFIG_NUMBER(name, key)          \
  std::int32_t ConfigData::name() const { \
    return getInt(key);                   \
  }
#define CONFIG_TEXT(name, key)           \
  std::string ConfigData::name() const { \
    return getText(key);                 \
  }
#define CONFIG_JSON_LIST(name, key)                          \
  std::optional<ConfigData::Json> ConfigData::name() const { \
    return getArray(key);                                    \
  }
#define CONFIG_TEXT_LIST(name, key, sep)                             \
  std::optional<std::vector<std::string>> ConfigData::name() const { \
    return getStrAryByCache(key, sep);                               \
  }
#define CONFIG_NUMBER_LIST(name, key)                        \
  std::optional<std::vector<int>> ConfigData::name() const { \
    return getIntAryByCache(key, ',');                       \
  }
#define CONFIG_TABLE(name, key, firstIsKey)                   \
  std::optional<ConfigData::Table> ConfigData::name() const { \
    return getComplexConfByCache(key, firstIsKey);            \
  }
#include "sdk/config/ConfigKeys.inc"
#undef CONFIG_SWITCH
#undef CONFIG_NUMBER
#undef CONFIG_TEXT
#undef CONFIG_JSON_LIST
#undef CONFIG_TEXT_LIST
#undef CONFIG_NUMBER_LIST
#undef CONFIG_TABLE

const std::vector<ConfigKeyRow>& configKeyTable() {
  static const std::vector<ConfigKeyRow> rows = {
#define CONFIG_SWITCH(name, key) {#name, key, "switch"},
#define CONFIG_NUMBER(name, key) {#name, key, "number"},
#define CONFIG_TEXT(name, key) {#name, key, "text"},
#define CONFIG_JSON_LIST(name, key) {#name, key, "json list"},
#define CONFIG_TEXT_LIST(name, key, sep) {#name, key, "text list"},
#define CONFIG_NUMBER_LIST(name, key) {#name, key, "number list"},
#define CONFIG_TABLE(name, key, firstIsKey) {#name, key, "table"},
#include "sdk/config/ConfigKeys.inc"
#undef CONFIG_SWITCH
#undef CONFIG_NUMBER
#undef CONFIG_TEXT
#undef CONFIG_JSON_LIST
#undef CONFIG_TEXT_LIST
#undef CONFIG_NUMBER_LIST
#undef CONFIG_TABLE
  };
  return rows;
}

// --- Special getters -----------------------------------------------------------------------------------------

bool ConfigData::IsOpenAds() const {
  return getInt("IsOpenAds", 1) == 1;
}
bool ConfigData::IsOpenVideoAds() const {
  return IsOpenAds() && getInt("IsOpenVideoAds") == 1;
}
bool ConfigData::IsOpenSplashAds() const {
  return IsOpenAds() && getInt("IsOpenSplashAds") == 1;
}
bool ConfigData::IsOpenSalpshAds() const {
  return IsOpenSplashAds();
}
bool ConfigData::IsOpenInterstitialAds() const {
  return IsOpenAds() && getInt("IsOpenInterstitialAds") == 1;
}
bool ConfigData::IsSkipVideoAds() const {
  return VoAppConfig::current().IsSkipVideoAd || getInt("IsSkipVideoAds") == 1;
}
bool ConfigData::IsOpenDoubleReward() const {
  return getInt("IsOpenDoubleReward", 1) == 1;
}
bool ConfigData::isScoreModel() const {
  return !IsOpenRedBag() && getInt("isScoreModel") == 1;
}
bool ConfigData::IsOpenFirstRedbag() const {
  return true;
}

namespace {

const char* channelKey(const ConfigData& config, const char* bytedanceKey, const char* taptapKey,
                       const char* commonKey) {
  const std::string channel = VoAppConfig::current().Chanel();
  if (channel == "bytedance" && config._isContainsKey(bytedanceKey)) return bytedanceKey;
  if (channel == "taptap" && config._isContainsKey(taptapKey)) return taptapKey;
  return commonKey;
}

}  // namespace

bool ConfigData::IsOpenVerify() const {
  return getInt(channelKey(*this, "IsOpenBytedanceVerify", "IsOpenTaptapVerify", "IsOpenVerify")) == 1;
}

bool ConfigData::IsOpenAntiAddiction() const {
  if (!IsOpenVerify()) return false;
  const int value =
      getInt(channelKey(*this, "IsOpenBytedanceAntiAddiction", "IsOpenTaptapAntiAddiction", "IsOpenAntiAddiction"));
  CommFun::Log("IsOpenAntiAddiction = " + std::to_string(value));
  return value == 1;
}

bool ConfigData::IsClearPropByInLvCompleted() const {
  return getBool("IsCleanPropInLv");
}

std::int32_t ConfigData::SwitchCountToReport() const {
  const std::int32_t count = getInt("SwitchCountToReport", 10);
  return count <= 0 ? 10 : count;
}

std::string ConfigData::Version() const {
  return getText("CfgVersion", "1.0.0");
}

float ConfigData::DurTime() const {
  return static_cast<float>(getInt("DurTime"));
}

// --- Memoised getters ----------------------------------------------------------------------------------------

std::optional<std::map<std::string, std::string>> ConfigData::Apps() const {
  using Apps = std::map<std::string, std::string>;
  if (const auto* cached = memo<Apps>(_memoryCacheMap, "Apps")) return *cached;
  std::optional<Json> object = getObject("Apps");
  if (!object) return std::nullopt;
  Apps apps;
  for (const auto& [key, value] : object->items())
    apps[key] = value.is_string() ? value.get<std::string>() : (value.is_null() ? std::string() : value.dump());
  _memoryCacheMap["Apps"] = apps;
  return apps;
}

std::optional<ConfigData::DzpAwardTable> ConfigData::DzpAwards() const {
  if (const auto* cached = memo<DzpAwardTable>(_memoryCacheMap, "dzp_act_awards")) return *cached;
  auto fail = [](const std::string& why) {
    CommFun::OnError(10002, "DzpAwards|" + why);
    return std::nullopt;
  };
  std::optional<Json> awards = getArray("dzp_act_awards");
  if (!awards) return fail("no list");
  DzpAwardTable table;
  for (const Json& award : *awards) {
    if (!award.is_object()) return fail("an award is no object");
    if (award.size() > 7) return fail("an award has more than 7 members");
    std::array<std::string, 7> fields;
    std::size_t index = 0;
    for (const auto& [name, value] : award.items()) {
      std::string why;
      std::optional<std::string> text = toText(value, &why);
      if (!text) return fail(name + ": " + why);
      fields[index++] = *text;
    }
    if (index > 2) {
      char* end = nullptr;
      const double yuan = std::strtod(fields[2].c_str(), &end);
      if (fields[2].empty() || end != fields[2].c_str() + fields[2].size()) return fail("amount " + fields[2]);
      fields[2] = std::to_string(CommFun::ConvertToFen(yuan));
    }
    const int id = CommFun::Str2Int(fields[0]);
    if (!table.emplace(id, fields).second) return fail("repeated award " + std::to_string(id));
  }
  _memoryCacheMap["dzp_act_awards"] = table;
  return table;
}

std::optional<ConfigData::Table> ConfigData::RedBagTasksConfig() const {
  if (const auto* cached = memo<Table>(_memoryCacheMap, "RedBagTasksConfig")) return *cached;
  std::optional<Table> rows = getComplexConfByCache("RedBagTasksConfig", true);
  if (!rows) return std::nullopt;
  Table tasks;
  for (auto& [key, fields] : *rows) {
    CommFun::ExchangeIndex(fields, 0, 11);
    tasks.emplace(CommFun::Str2Int(fields.front()), fields);
  }
  _memoryCacheMap["RedBagTasksConfig"] = tasks;
  return tasks;
}

std::shared_ptr<const ConfigData::PushGameList> ConfigData::PushGames() const {
  using Shared = std::shared_ptr<const PushGameList>;
  if (const auto* cached = memo<Shared>(_memoryCacheMap, "PushGamesNew")) return *cached;
  std::optional<Json> games = getArray("PushGamesNew");
  if (!games) return nullptr;
  auto list = std::make_shared<PushGameList>();
  const std::string ownAppId = Constants::AppID();
  for (const Json& game : *games) {
    if (!game.is_object()) {
      CommFun::OnError(10002, "PushGames|a game is no object");
      return nullptr;
    }
    sdk::ports::PushGameItem item = pushGameItemFrom(game);
    if (item.IsShow != 1) continue;
    if (item.IsCKInstall == 1 && JniBridge::checkInstalled(item.AndroidPackage)) continue;
    if (item.AppId == ownAppId) continue;
    list->push_back(std::move(item));
  }
  std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.Sort < b.Sort; });
  Shared shared = list;
  _memoryCacheMap["PushGamesNew"] = shared;
  return shared;
}

sdk::ports::PushGameItem pushGameItemFrom(const nlohmann::ordered_json& object) {
  sdk::ports::PushGameItem item;
  auto text = [&](const char* name) {
    auto it = object.find(name);
    return it == object.end() ? std::string() : toText(*it, nullptr).value_or("");
  };
  auto whole = [&](const char* name) {
    auto it = object.find(name);
    return it == object.end() ? 0 : toWhole(*it, nullptr).value_or(0);
  };
  item.Name = text("Name");
  item.EnName = text("EnName");
  item.AppId = text("AppId");
  item.WxAppId = text("WxAppId");
  item.AppStoreId = text("AppStoreId");
  item.AndroidPackage = text("AndroidPackage");
  item.IosPackage = text("IosPackage");
  item.AndroidUrl = text("AndroidUrl");
  item.GoogleUrl = text("GoogleUrl");
  item.IosUrl = text("IosUrl");
  item.OfficialUrl = text("OfficialUrl");
  item.Icon = text("Icon");
  item.BannerPic = text("BannerPic");
  item.IsShow = whole("IsShow");
  item.Sort = whole("Sort");
  item.DurationTime = whole("DurationTime");
  item.Weight = whole("Weight");
  item.IsCKInstall = whole("IsCKInstall");
  if (auto intial = object.find("Intial"); intial != object.end() && intial->is_object()) {
    auto member = [&](const char* name) {
      auto it = intial->find(name);
      return it == intial->end() ? std::string() : toText(*it, nullptr).value_or("");
    };
    item.InternalIcon = member("pic");
    item.Des = member("des");
  }
  if (const auto& prefetch = sdk::config::configHooks().prefetchImage) {
    if (!item.BannerPic.empty()) prefetch(item.BannerPic);
    if (!item.InternalIcon.empty()) prefetch(item.InternalIcon);
  }
  return item;
}
