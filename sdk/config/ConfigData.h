#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ports/SocialPorts.h"

// The configuration as the whole SDK reads it: three JSON objects stacked, strongest first, the manual
// overrides set at run time, the remote layer (the last accepted "regist" configuration, or at start its
// cached copy) and the local layer (the configuration asset packed with the app). Read through one typed
// getter per key; reads never fail: a missing key gives the getter's default, a value that cannot be read as
// the getter's type gives the default and CommFun::OnError(10003, key + "|" + why). Main thread only.
//
// Typed reads take the first layer holding the key. A whole-number read takes that value whatever it is (a
// null there reads as a failure); every other read lets a null pass on to the next layer holding the key.
// Value conversions: sdk/config/ConfigValue.h.
//
// Four getters are memoised (Apps, DzpAwards, RedBagTasksConfig, PushGames): built on first read and kept
// until a layer change (SetLastCache, SetRemote, ClearRemoteAndLastCache) or a manual override of their key.
class ConfigData {
 public:
  using Json = nlohmann::ordered_json;
  using Table = std::map<int, std::vector<std::string>>;
  using DzpAwardTable = std::map<int, std::array<std::string, 7>>;
  using PushGameList = std::vector<sdk::ports::PushGameItem>;

  ConfigData() = default;

  // --- Layers ---
  // Becomes the local layer only when there is none yet; a non-object is ignored.
  void SetLocal(const Json& object);
  // Drops every manual override and memoised value, then makes the object the remote layer.
  void SetLastCache(const Json& object);
  // As SetLastCache, and marks a configuration fetched in this run (IsLoadedNetConf, IsLoading cleared).
  void SetRemote(const Json& object);
  // Drops the memoised value of that key and sets key = value among the manual overrides.
  void ManuallySetConf(const std::string& key, const Json& value);
  // Removes the remote layer, the manual overrides and the memoised values.
  void ClearRemoteAndLastCache();
  // Whether any layer holds the key.
  bool _isContainsKey(std::string_view key) const;

  const std::optional<Json>& manually() const { return manually_; }
  const std::optional<Json>& lastTimeCache() const { return lastTimeCache_; }
  const std::optional<Json>& local() const { return local_; }

  bool IsLoadedNetConf = false;
  bool IsLoading = true;

  // --- Typed reads ---
  std::int32_t getInt(std::string_view key) const;
  std::string getText(std::string_view key) const;
  bool getBool(std::string_view key) const;
  std::optional<Json> getArray(std::string_view key) const;
  std::optional<Json> getObject(std::string_view key) const;
  // With a default: the default when no layer holds the key (for a text also when the text is empty).
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
  std::string getText(std::string_view key, std::string_view defaultValue) const;

  // The text split at the separator, empty pieces kept; none when no layer holds the key or the text is empty.
  std::optional<std::vector<std::string>> getStrAryByCache(std::string_view key, char separator) const;
  // The text split at the separator, each piece by CommFun::Str2Int; an empty text gives one element.
  std::optional<std::vector<int>> getIntAryByCache(std::string_view key, char separator = ',') const;
  // CommFun::ParseConfig of the text.
  std::optional<Table> getComplexConfByCache(std::string_view key, bool firstIsKey) const;

  // --- The getters, one per key ---
#define CONFIG_SWITCH(name, key) bool name() const;
#define CONFIG_NUMBER(name, key) std::int32_t name() const;
#define CONFIG_TEXT(name, key) std::string name() const;
#define CONFIG_JSON_LIST(name, key) std::optional<Json> name() const;
#define CONFIG_TEXT_LIST(name, key, sep) std::optional<std::vector<std::string>> name() const;
#define CONFIG_NUMBER_LIST(name, key) std::optional<std::vector<int>> name() const;
#define CONFIG_TABLE(name, key, firstIsKey) std::optional<Table> name() const;
#include "sdk/config/ConfigKeys.inc"
#undef CONFIG_SWITCH
#undef CONFIG_NUMBER
#undef CONFIG_TEXT
#undef CONFIG_JSON_LIST
#undef CONFIG_TEXT_LIST
#undef CONFIG_NUMBER_LIST
#undef CONFIG_TABLE

  // Special rules.
  bool IsOpenAds() const;              // "IsOpenAds", on when absent
  bool IsOpenVideoAds() const;         // IsOpenAds and "IsOpenVideoAds"
  bool IsOpenSplashAds() const;        // IsOpenAds and "IsOpenSplashAds"
  bool IsOpenSalpshAds() const;        // IsOpenSplashAds
  bool IsOpenInterstitialAds() const;  // IsOpenAds and "IsOpenInterstitialAds"
  bool IsSkipVideoAds() const;         // the app configuration's IsSkipVideoAd or "IsSkipVideoAds"
  bool IsOpenDoubleReward() const;     // "IsOpenDoubleReward", on when absent
  bool isScoreModel() const;           // IsOpenRedBag off and "isScoreModel"
  bool IsOpenFirstRedbag() const;      // always true
  // The key chosen by the app's channel: "bytedance" and "taptap" have their own keys when a layer holds them.
  bool IsOpenVerify() const;
  bool IsOpenAntiAddiction() const;          // off unless IsOpenVerify; the key chosen as for IsOpenVerify
  bool IsClearPropByInLvCompleted() const;   // "IsCleanPropInLv" read as a boolean
  std::int32_t SwitchCountToReport() const;  // 10 when absent, 0 or negative
  std::string Version() const;               // "CfgVersion", "1.0.0" when absent or empty
  float DurTime() const;                     // "DurTime" in seconds

  // Memoised.
  std::optional<std::map<std::string, std::string>> Apps() const;  // "Apps": member to its text
  std::optional<DzpAwardTable> DzpAwards() const;                  // "dzp_act_awards"
  std::optional<Table> RedBagTasksConfig() const;                  // "RedBagTasksConfig", keyed by field 11
  // "PushGamesNew": listed games (IsShow 1, not installed when IsCKInstall 1, not this app) by Sort. Shared:
  // a later rebuild leaves a list already handed out as it was.
  std::shared_ptr<const PushGameList> PushGames() const;

  // The memo holds an entry for the key (tests).
  bool isMemoised(std::string_view key) const {
    return _memoryCacheMap.count(std::string(key)) != 0;
  }

 private:
  // The first layer's value for a whole-number read, or the first non-null value for other reads.
  const Json* find(std::string_view key, bool nullPasses) const;
  void layerChanged();

  std::optional<Json> manually_;
  std::optional<Json> lastTimeCache_;
  std::optional<Json> local_;
  mutable std::map<std::string, std::any> _memoryCacheMap;
};

// One row of the key table: the getter, its key and its family ("switch", "number", "text", "json list",
// "text list", "number list", "table"); the special getters are not in it.
struct ConfigKeyRow {
  const char* getter;
  const char* key;
  const char* family;
};
const std::vector<ConfigKeyRow>& configKeyTable();

// A promoted game from one object of "PushGamesNew": texts and whole numbers by member name (a missing one
// gives no text or 0), "Intial"'s "pic" and "des" as InternalIcon and Des.
sdk::ports::PushGameItem pushGameItemFrom(const nlohmann::ordered_json& object);
