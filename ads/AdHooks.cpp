/*
 * Keeps one set of replaceable callbacks through which the ad layer reaches the rest of the
 * program. adHooks() fills gaps on access and the free functions go through it, so a replaced
 * entry takes effect at the next call. The set is main-thread state; inUpdate() is the way in from
 * other threads.
 */
#include "ads/AdHooks.h"

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"

namespace ads {
namespace {

AdHooks& stored() {
  static AdHooks hooks;
  return hooks;
}

const engine::ResetHook resetHooks{"ads.AdHooks", engine::ResetLayer::Sdk, [] { stored() = AdHooks{}; }};

}  // namespace

AdHooks& adHooks() {
  AdHooks& hooks = stored();
  // Tested entry by entry on each call: an installed hook is kept, and one set to empty gets its
  // default back at the next access.
  if (!hooks.submitEvent) {
    hooks.submitEvent = [](const std::string& eventId, const std::map<std::string, std::string>& params) {
      // The reporter is looked up per event, so one installed later is still used.
      if (const auto& report = CommFun::hooks().report) report(eventId, params);
    };
  }
  if (!hooks.submitAD) {
    hooks.submitAD = [](sdk::ports::AD_TYPE kind, const std::string& eventId, int ecpm, const std::string& level) {
      // For example, eCPM 0 with no level sends adType alone, while the unknown mark -1 is not 0
      // and goes out as "-1".
      std::map<std::string, std::string> params{{"adType", sdk::ports::adTypeName(kind)}};
      if (ecpm != 0) params["ecpm"] = std::to_string(ecpm);
      if (!level.empty()) params["ecpmLv"] = level;
      adHooks().submitEvent(eventId, params);
    };
  }
  if (!hooks.reportFBAction) hooks.reportFBAction = [] {};
  if (!hooks.toast) hooks.toast = [](const std::string& text, float) { CommFun::Log("toast: " + text); };
  if (!hooks.isVerified) {
    hooks.isVerified = [] {
      const ConfigData* config = sdk::config::currentConfig();
      // Without a configuration verifying is false, so the player counts as verified.
      const bool verifying = config && config->IsOpenVerify();
      return !verifying || Storage::getBool(LOCALKEY::VERIFIED, false);
    };
  }
  if (!hooks.isFacadeInit) hooks.isFacadeInit = [] { return true; };
  if (!hooks.facadeExists) hooks.facadeExists = [] { return QuorbisSDK::IsPreInit(); };
  if (!hooks.isNewUser) hooks.isNewUser = [] { return QuorbisSDK::IsNewUser(); };
  if (!hooks.checkAndShowAutoPopTipsDialog) hooks.checkAndShowAutoPopTipsDialog = [] {};
  return hooks;
}

void submitEvent(const std::string& eventId, const std::map<std::string, std::string>& params) {
  adHooks().submitEvent(eventId, params);
}

void submitAD(sdk::ports::AD_TYPE kind, const std::string& eventId, int ecpm, const std::string& level) {
  adHooks().submitAD(kind, eventId, ecpm, level);
}

void toast(const std::string& text, float seconds) {
  adHooks().toast(text, seconds);
}

void inUpdate(std::function<void()> work) {
  if (!work) return;
  // The facade is asked on the main thread: the hooks are main-thread state.
  QuorbisSDK::ExecuteInUpdate([work = std::move(work)] {
    if (adHooks().facadeExists()) work();
  });
}

}  // namespace ads
