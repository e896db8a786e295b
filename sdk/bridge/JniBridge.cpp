#include "sdk/bridge/JniBridge.h"

#include <memory>

#include "platform/engine/Reset.h"
#include "platform/services/NativeBridge.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/events/EventMgr.h"

namespace {

struct BridgeState {
  std::unique_ptr<services::DesktopNativeBridge> desktop;
  services::NativeBridge* installed = nullptr;
};

BridgeState& state() {
  static BridgeState s;
  return s;
}

const engine::ResetHook resetBridge{"sdk.JniBridge", engine::ResetLayer::Sdk, [] {
                                      state().installed = nullptr;
                                      state().desktop.reset();
                                    }};

}  // namespace

void JniBridge::install(services::NativeBridge* bridge) {
  state().installed = bridge;
}

services::NativeBridge& JniBridge::native() {
  BridgeState& s = state();
  if (s.installed) return *s.installed;
  if (!s.desktop) s.desktop = std::make_unique<services::DesktopNativeBridge>();
  return *s.desktop;
}

void JniBridge::RequestPermission() {
  native().requestPermission();
}
bool JniBridge::CheckPermission() {
  return native().checkPermission();
}
bool JniBridge::checkInstalled(const std::string& packageName) {
  return native().checkInstalled(packageName);
}
std::string JniBridge::getSystemVersion() {
  return native().systemVersion();
}

void JniBridge::JumpToShowApp(const std::string& name, const std::string& package, const std::string& downloadUrl,
                              const std::string& officialUrl) {
  CommFun::Log("jumpToApp: " + name + " | " + package + " | " + downloadUrl + " | " + officialUrl);
}

void JniBridge::registerEvent(const std::string& objectName) {
  CommFun::Log("setDownloadCallback: " + objectName + " OnJavaMsg");
  native().registerMessageListener(
      [](const std::string& text) { QuorbisSDK::ExecuteInUpdate([text] { OnJavaMsg(text); }); });
}

std::string JniBridge::getCurrentDownloadPac() {
  return native().currentDownloadPackage();
}

void JniBridge::OnJavaMsg(const std::string& text) {
  EventParam param;
  param.p1 = text;
  EventMgr::ins().send(EVENT_KEY::APP_DOWNLOAD_PROGRESS, param);
}
