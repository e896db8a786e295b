#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/config/ConfigData.h"
#include "sdk/net/ParamMap.h"

// Fills the configuration store from three sources and keeps it current: the local configuration asset
// "Quorbis/Config/AndroidConfig" (a JSON object whose "data" is the Base64 of the configuration's JSON text),
// the cache "ZR_CONFIG_CACEH" in the data folder (the last accepted configuration with its signature), and the
// "regist" request to the maker's API server. One per run, held by the facade; main thread only.
//
// A reply is accepted when its "s" is the signature of its "config" (sdk/config/ConfigValue.h) and the
// configuration names a "ServerAddr": it becomes the remote layer, is cached (atomically, with its "s"), and
// the API host moves to it when it passes the address rule with its host on the settings' "hosts.allowed"
// (refused: the host stays, with a log line and OnError(10002)). An empty host never moves it.
//
// Completion: only a failed request (transport error, "result" not 0) or an unreadable reply is retried, at
// once, while fewer than 4 requests were sent in the run (the count is never reset). A final failure with an
// error text reports 10001. Then the configuration is applied once (onUpdate) and onComplete is called once;
// a failure while applying or in onComplete is reported (10002) and completes nothing again. The in-flight
// mark clears on every road.
class AcquireConfig {
 public:
  using Json = nlohmann::ordered_json;

  // Makes the store and the current configuration of the run (sdk::config::currentConfig), and gives the
  // protocol its view of the store (ProtocolHooks).
  AcquireConfig();
  ~AcquireConfig();
  AcquireConfig(const AcquireConfig&) = delete;
  AcquireConfig& operator=(const AcquireConfig&) = delete;

  ConfigData& Config() { return config; }
  bool IsReady() const { return true; }

  // The local layer, then the cached layer and the API host.
  void execLocal();
  // The first "regist" request.
  void init() { exe(); }
  // Sends one "regist" request, unless one is in flight.
  void exe();

  // Called once by the next completion, then cleared.
  std::function<void(ConfigData&)> onComplete;

  // Moves the API host to the configuration's address (see above); the test host of a development build
  // comes from the settings and needs no allow-list.
  void onUpdateMainHost(const std::string& host);

  // The reply handling (CommHttpCom's callback): error is "" exactly when reply is set.
  void onResp(const std::string& error, const Json* reply);

  bool isRequesting = false;
  int tryCounter = 0;
  int sbsh = 0;
  std::optional<std::string> remoteSign;

  // The cache file: the data folder + "/ZR_CONFIG_CACEH".
  static std::string cacheFile();

 private:
  void _fillNativeConfig();
  void _fillCacheConfig();
  void _answer(const std::optional<Json>& configuration, const std::string& error);
  void onUpdate(const std::optional<Json>& configuration);
  bool acceptSigned(const Json& configuration);
  void inGetConfigOpenScoreModel();
  void applyToSdk();

  ConfigData config;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool ownsReload = false;  // this fetcher answers the protocol's reload (no facade yet)
};

// The "regist" request's URL: the host (the test host in a development build), "/regist?", then the signed
// query of its own parameters with the common ones.
class AcquireConfigMakeUrl {
 public:
  AcquireConfigMakeUrl() = delete;
  // The URL, or "" with the reason when the query could not be built.
  static std::string exe(std::string* error = nullptr);
  static ParamMap makeParam();
};
