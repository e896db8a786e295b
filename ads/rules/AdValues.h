#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The values the network adapters and fronts compute from what the networks tell them.
namespace ads {

// eCPM of a Google paid event: micro-units of the currency / 10, truncated toward zero (hundredths of the
// currency unit per thousand impressions). Values past the 32-bit range are held at its ends.
std::int32_t ecpmOfMicros(std::int64_t valueMicros);
// eCPM of a MAX revenue (currency units of one impression): revenue x 1000 x 100, truncated toward zero and
// held in the 32-bit range; -1 (unknown) for a revenue that is no number.
std::int32_t ecpmOfRevenue(double revenue);

// The native unit of a slot (0 normal, 1 short) from "AndNativeAdID" ("normal,short"): the entry at the slot,
// or the app configuration's id of the slot when there is no such entry or it is empty.
std::string nativeUnitId(const std::string& configured, int slot, const std::string& normalFallback,
                         const std::string& shortFallback);

// An app-open ad lives this long after its load.
inline constexpr double kAppOpenLifetimeSeconds = 4 * 3600;
// An app-open ad can be shown: one is held, the network says it can be shown and it has not expired.
bool appOpenAvailable(bool held, bool canShow, double now, std::optional<double> expiresAt);

// The marks of a video button: the video marks show unless videos are skipped or their marks hidden; the
// no-video marks show otherwise. A panel's video marks (VideoIconMgr) read only the hide switch.
inline bool showVideoMarks(bool skipVideos, bool hideVideoIcons) {
  return !skipVideos && !hideVideoIcons;
}

}  // namespace ads
