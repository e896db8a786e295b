/*
 * Runs two independent native ad slots, normal and short, and picks the ad unit for each. A show
 * request passes the gates, closes the slot's old adapter, resolves the id and shows a new
 * adapter. Resume events go to whichever slots are filled, from construction until destruction.
 */
#include "ads/fronts/NativeAd.h"

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "ads/rules/AdValues.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"

namespace ads {
namespace {

constexpr const char* kResumeKey = "ads.NativeAd.OnResume";

}  // namespace

NativeAd::NativeAd() {
  EventMgr::ins().register_(EVENT_KEY::ON_RESUME,
                            EventHandler::keyed(kResumeKey, [this](const EventParam* p) { OnResume(p); }), this);
}

NativeAd::~NativeAd() {
  // Removal passes an empty callback, so the handler is identified by its key, which must be the
  // one used in the constructor.
  EventMgr::ins().unRegister(EVENT_KEY::ON_RESUME, EventHandler::keyed(kResumeKey, {}), this);
}

std::string NativeAd::getID(int type) {
  const VoAppConfig& app = VoAppConfig::current();
  if (app.IsRemoteTestOpt) {
    CommFun::Log("NativeAd,getID: remote test build, " + app.TestAndNativePosId);
    return app.TestAndNativePosId;
  }
  const std::string configured = adConfig().AndNativeId();
  _adIds.clear();
  if (!configured.empty()) {
    // Splits at commas and keeps empty parts: "a,,b" gives "a", "" and "b", and "a," gives "a" and
    // "". Positions therefore stay aligned with the configured text.
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = configured.find(',', start);
      _adIds.push_back(configured.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  std::string id = nativeUnitId(configured, type, app.NativePosId(), app.NativeShortPosId());
  CommFun::Log("NativeAd,getID:" + id + ",IsOpenNativeAds:" + (adConfig().IsOpenNativeAds() ? "True" : "False"));
  return id;
}

void NativeAd::showSlot(std::unique_ptr<GGNative>& slot, int type) {
  // A refused request leaves an adapter already in the slot untouched.
  if (adHooks().isNewUser() || !adConfig().IsOpenNativeAds()) return;
  // The old ad is closed explicitly before its adapter is replaced.
  if (slot) slot->CloseNativeExpressAd();
  slot = std::make_unique<GGNative>(getID(type));
  slot->Show();
}

void NativeAd::show() {
  showSlot(nativeAd, 0);
}

void NativeAd::showShort() {
  showSlot(shortNativeAd, 1);
}

void NativeAd::HideAll() {
  HideByType(1);
  HideByType(0);
}

void NativeAd::HideByType(int type) {
  std::unique_ptr<GGNative>& slot = type == 1 ? shortNativeAd : nativeAd;
  // An empty slot is normal here, since HideAll tries both whether or not they were shown.
  if (!slot) return;
  slot->CloseNativeExpressAd();
  slot.reset();
}

void NativeAd::OnResume(const EventParam*) {
  if (shortNativeAd) shortNativeAd->OnResume();
  if (nativeAd) nativeAd->OnResume();
}

}  // namespace ads
