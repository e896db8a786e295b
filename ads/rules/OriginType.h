#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/ports/AdPorts.h"

namespace ads {

// The origin code of the network that filled an ad, from its network or mediation class name: the first row
// whose word the lower-cased name contains (admob 102, adcolony 107, applovin 101, mintegral 106, unity 103,
// facebook or meta 104, pangle 105, ironsource 108, liftoff 109), "-1" for none of them or no name.
std::string originCodeOf(const std::optional<std::string>& networkName);

// The wheel's placement: 10011 + t for the wheel types 2 to 5, ZP_START for every other type.
sdk::ports::AD_FROM wheelPlacement(int wheelType);
// The event a rewarded-video request of that placement reports first, if any.
std::optional<std::string_view> placementReport(sdk::ports::AD_FROM from);

}  // namespace ads
