#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// What the protocol reads of, and hands to, the SDK modules built above it: the configuration store, the
// facade, the player profile, the ad manager and the panels. Every entry may be empty; then the answer is the
// one of a run in which that module does not exist yet (no configuration store: "ugid" "-1", "cfgVer" "1.0.0",
// no "sb"; no ad manager: "atp" empty; no profile: empty ids; the device user id is the MD5 of the install id).
// The modules set their entries when they start. Cleared by engine::reset().
namespace sdk {

struct ProtocolHooks {
  using Json = nlohmann::ordered_json;

  // --- the configuration store ---
  std::function<bool()> hasConfig;                 // a configuration store exists
  std::function<std::string()> configUserGroupId;  // its "UserGroupId"
  std::function<std::string()> configVersion;      // its "CfgVersion" ("1.0.0" when absent)
  std::function<std::string()> configSb;           // its "sb" ("" when absent)
  std::function<bool()> isLoadedNetConf;           // it holds a configuration fetched in this run
  // A manual override of one key (the strongest layer), and the "ServerAddr" the store answers now.
  std::function<void(const std::string& key, const Json& value)> manuallySetConf;
  std::function<std::optional<std::string>()> configServerAddr;

  // --- the facade and the panels ---
  std::function<std::string()> gameVersion;     // the app's version text
  std::function<bool()> isNewUser;              // the first start was recorded in this run
  std::function<std::string()> appId;           // the app's id at the maker's server
  std::function<std::string()> channel;         // the distribution channel
  std::function<void(bool)> setSafeCtrlUpdate;  // the flag of a reload asked by the server
  std::function<void()> reqConfig;              // fetch and apply the configuration again, no callback
  std::function<void()> showForceUpdateView;    // the forced-update view

  // --- the player profile and the ad manager ---
  std::function<std::string()> kivuId, unionId, htUid;
  std::function<std::string()> userId;  // the device user id sent as "id"
  std::function<std::string()> adType;  // "Applovin" or "ADMob"; "" while no ad manager exists

  // Ends the application (the orderly quit); empty: services::quitApplication.
  std::function<void()> quit;
};

ProtocolHooks& protocolHooks();

// The MD5 of this installation's id (platform/services/DeviceId.h, kept in the persistent data folder), made
// once per run.
const std::string& installUserId();

}  // namespace sdk
