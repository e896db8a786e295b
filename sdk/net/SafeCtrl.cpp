#include "sdk/net/SafeCtrl.h"

#include <any>

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/net/ProtocolHooks.h"

bool SafeCtrl::_isInit = false;

namespace {

constexpr const char* kHandlerKey = "SafeCtrl.onSafeCtrl";

const void* registeredOwner = nullptr;

nlohmann::ordered_json& overrides() {
  static nlohmann::ordered_json o = nlohmann::ordered_json::object();
  return o;
}

EventHandler handler() {
  return EventHandler::keyed(kHandlerKey, &SafeCtrl::onSafeCtrl);
}

std::string asText(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

void setConf(const std::string& key, const nlohmann::ordered_json& value) {
  if (const auto& hook = sdk::protocolHooks().manuallySetConf) {
    hook(key, value);
    return;
  }
  overrides()[key] = value;
}

std::optional<std::string> storeServerAddr() {
  if (const auto& hook = sdk::protocolHooks().configServerAddr) return hook();
  auto it = overrides().find("ServerAddr");
  if (it == overrides().end()) return std::nullopt;
  return asText(*it);
}

// The checked base of a server-given address, or nothing after the log line and the error report.
std::optional<std::string> checkedServerAddr(const std::string& address) {
  std::string why;
  std::optional<std::string> base = sdk::allowedServerBase(address, &why);
  if (!base) {
    CommFun::LogErr("ServerAddr refused: " + address + " | " + why);
    CommFun::OnError(10002, "ServerAddr refused: " + why);
  }
  return base;
}

void overrideKeys(const nlohmann::ordered_json& command) {
  auto kv = command.find("kv");
  if (kv == command.end() || !kv->is_object()) return;
  for (const auto& [key, value] : kv->items()) {
    CommFun::Log("动态更新配置:" + key + "|" + asText(value));
    if (key == "ServerAddr" && !checkedServerAddr(asText(value))) continue;
    setConf(key, value);
  }
  if (std::optional<std::string> address = storeServerAddr(); address && !address->empty()) {
    if (std::optional<std::string> base = checkedServerAddr(*address)) sdk::setMainHost(*base);
  }
  EventParam param;
  param.p1 = 1;
  EventMgr::ins().send(EVENT_KEY::INIT_OVER, param);
}

void reloadConfig(const nlohmann::ordered_json& command) {
  const auto& hooks = sdk::protocolHooks();
  if (!(hooks.hasConfig && hooks.hasConfig())) return;
  auto cv = command.find("cv");
  const bool differs = cv == command.end() || asText(*cv) != (hooks.configVersion ? hooks.configVersion() : "1.0.0");
  if (!differs || !(hooks.isLoadedNetConf && hooks.isLoadedNetConf())) return;
  if (hooks.setSafeCtrlUpdate) hooks.setSafeCtrlUpdate(true);
  if (hooks.reqConfig) hooks.reqConfig();
}

const engine::ResetHook resetSafeCtrl{"sdk.SafeCtrl", engine::ResetLayer::Sdk, [] {
                                        SafeCtrl::_isInit = false;
                                        overrides() = nlohmann::ordered_json::object();
                                        registeredOwner = nullptr;
                                      }};

}  // namespace

SafeCtrl::SafeCtrl() {
  if (_isInit) return;
  _isInit = true;
  registeredOwner = this;
  EventMgr::ins().register_(EVENT_KEY::SAFE_CTRL, handler(), this);
}

SafeCtrl::~SafeCtrl() {
  if (registeredOwner != this) return;
  EventMgr::ins().unRegister(EVENT_KEY::SAFE_CTRL, handler(), this);
  registeredOwner = nullptr;
  _isInit = false;
}

const nlohmann::ordered_json& SafeCtrl::pendingOverrides() {
  return overrides();
}

void SafeCtrl::onSafeCtrl(const EventParam* param) {
  if (!param) return;
  const Json* command = std::any_cast<Json>(&param->p1);
  if (!command || !command->is_object()) return;
  execute(*command);
}

void SafeCtrl::execute(const Json& command) {
  auto c = command.find("c");
  if (c == command.end()) return;
  const std::string name = asText(*c);
  if (name.empty()) return;
  CommFun::Log("执行命令:" + name + " | " + command.dump());
  if (name == "1") {
    CommFun::ForceClose();
  } else if (name == "2") {
    if (const auto& show = sdk::protocolHooks().showForceUpdateView) show();
  } else if (name == "3") {
    reloadConfig(command);
  } else if (name == "4") {
    overrideKeys(command);
  }
}
