#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/ports/AdPorts.h"

// What the ad layer calls of modules that sit beside or above it (the reporting module, the toast, the
// facade's gates, the panel manager's automatic tips). Each entry has a default that works without them; the
// facade replaces the entries when it starts. engine::reset() restores the defaults.
namespace ads {

struct AdHooks {
  // An event with its parameters (default: CommFun::hooks().report).
  std::function<void(const std::string& eventId, const std::map<std::string, std::string>& params)> submitEvent;
  // An ad event with its kind, eCPM and level; eCPM 0 and an empty level are not sent (default: submitEvent with
  // "adType" and, when given, "ecpm" and "ecpmLv").
  std::function<void(sdk::ports::AD_TYPE kind, const std::string& eventId, int ecpm, const std::string& level)>
      submitAD;
  // The advertising-network action report after the service starts (default: nothing).
  std::function<void()> reportFBAction;
  // A toast of the text for that many seconds (default: a log line).
  std::function<void(const std::string& text, float seconds)> toast;
  // The player counts as verified (default: identity verification off, or the stored flag "VERIFIED").
  std::function<bool()> isVerified;
  // The facade has run its start-up (default: true).
  std::function<bool()> isFacadeInit;
  // The facade instance exists: network notices that go through QuorbisSDK::ExecuteInUpdate are dropped
  // while it does not (default: QuorbisSDK::IsPreInit).
  std::function<bool()> facadeExists;
  // The first run on this device (default: QuorbisSDK::IsNewUser).
  std::function<bool()> isNewUser;
  // The panel manager's check for tips that pop up by themselves (default: nothing).
  std::function<void()> checkAndShowAutoPopTipsDialog;
};

// The hooks, with every empty entry filled with its default on first use after a reset.
AdHooks& adHooks();

// Shortcuts that call the hook.
void submitEvent(const std::string& eventId, const std::map<std::string, std::string>& params = {});
void submitAD(sdk::ports::AD_TYPE kind, const std::string& eventId, int ecpm = 0, const std::string& level = {});
void toast(const std::string& text, float seconds = 1.0f);
// Runs `work` on the main thread at the next drain of QuorbisSDK::ExecuteInUpdate, unless the facade instance
// does not exist by then (facadeExists). Callable from any thread.
void inUpdate(std::function<void()> work);

}  // namespace ads
