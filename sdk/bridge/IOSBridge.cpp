/*
 * Passes app openings to a replaceable opener and carries native callbacks over to the SDK's
 * update queue, where storage and events are handled.
 */
#include "sdk/bridge/IOSBridge.h"

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/events/EventMgr.h"
#include "sdk/storage/Storage.h"

namespace {

constexpr const char* kWeChatAddress = "weixin://";

IOSBridge::AppOpener& opener() {
  static IOSBridge::AppOpener o;
  return o;
}

const engine::ResetHook resetOpener{"sdk.IOSBridge", engine::ResetLayer::Sdk, [] { opener() = {}; }};

}  // namespace

IOSBridge& IOSBridge::Ins() {
  static IOSBridge ins;
  return ins;
}

void IOSBridge::setAppOpener(AppOpener o) {
  opener() = std::move(o);
}

void IOSBridge::OpenAppByBundleId(std::string_view bundleId) {
  CommFun::Log("OpenAppByBundleId: " + std::string(bundleId) + " -> " + kWeChatAddress);
  if (opener()) opener()(kWeChatAddress);
}

void IOSBridge::onCallBack(std::string eventName, std::string value) {
  // The closure owns both strings, because it runs after this call has returned.
  QuorbisSDK::ExecuteInUpdate([eventName = std::move(eventName), value = std::move(value)] {
    CommFun::Log("IOSBridge.onCallBack: " + eventName + " = " + value);
    if (eventName != "IDFA") return;
    if (const auto& report = CommFun::hooks().report) report("pb_idfa_res", {});
    // Stored before the event goes out, so a GET_IDFA listener can already read the value from
    // Storage.
    Storage::setString("IDFA", value);
    EventMgr::ins().send(EVENT_KEY::GET_IDFA);
  });
}
