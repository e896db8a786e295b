#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

struct EventParam;

// The server commands that a reply of the maker's API host may carry ("sdsc", handed over by CommHttpCom as
// SAFE_CTRL with p1 = the command object): "1" closes the app (CommFun::ForceClose), "2" opens the forced-update
// view, "3" reloads the configuration when the server holds another version than a network configuration of
// this run, "4" overrides configuration keys. Anything else is logged and ignored, as is an object without "c".
// Commands run synchronously inside the reply handling, before the requester's callback. Main thread only.
//
// Command "4" applies the "kv" keys in their order as manual overrides. A "ServerAddr" among them is taken
// only when it passes the address rule with its host on the settings' "hosts.allowed"; refused, it is not set,
// the API host stays, and OnError(10002) says why. After the keys the API host becomes the store's
// "ServerAddr" (checked the same way), and INIT_OVER is sent with p1 = 1 (int).
class SafeCtrl {
 public:
  using Json = nlohmann::ordered_json;

  // The first instance registers the handler of SAFE_CTRL; later ones register nothing.
  SafeCtrl();
  ~SafeCtrl();
  SafeCtrl(const SafeCtrl&) = delete;
  SafeCtrl& operator=(const SafeCtrl&) = delete;

  static void onSafeCtrl(const EventParam* param);
  // Runs one command object.
  static void execute(const Json& command);

  // The manual overrides of command "4" while no configuration store takes them (ProtocolHooks'
  // manuallySetConf and configServerAddr empty), in the order set.
  static const Json& pendingOverrides();

  // The handler is registered (by the first instance); false again after engine::reset().
  static bool _isInit;
};
