#pragma once

#include "sdk/ports/AdPorts.h"
#include "sdk/ports/CashPorts.h"
#include "sdk/ports/SocialPorts.h"

// The subsystems the SDK fronts but that are built above it (ads, cash rewards, invitations, shops and
// promotion), as the SDK calls them. app/ installs the real ones; until then, and for whatever is not
// installed, a null stand-in answers: not ready, none or 0, and a callback that must come comes at once
// (a refused video answers false, a request answers an error, a flight ends at once).
namespace sdk::ports {

struct Installed {
  Ad* ad = nullptr;
  RedBag* redBag = nullptr;
  CashRequests* cashRequests = nullptr;
  CashPanels* cashPanels = nullptr;
  Kivu* kivu = nullptr;
  Apprentice* apprentice = nullptr;
  Promotion* promotion = nullptr;
};

// Replaces the installed set (null members: the stand-ins). engine::reset() installs nothing again.
void install(const Installed& ports);
const Installed& installed();

// The installed module, or its stand-in.
Ad& ad();
RedBag& redBag();
CashRequests& cashRequests();
CashPanels& cashPanels();
Kivu& kivu();
Apprentice& apprentice();
Promotion& promotion();

// The text the stand-in requests answer with.
inline constexpr const char* kNotBuilt = "not available";

}  // namespace sdk::ports
