/*
 * Pure helpers that turn ad revenue into a 32-bit eCPM, pick a native unit id and decide whether
 * an app-open ad is usable.
 */
#include "ads/rules/AdValues.h"

#include <cmath>
#include <limits>

namespace ads {
namespace {

constexpr double kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t ecpmOfMicros(std::int64_t valueMicros) {
  // Value x 1000 x 100 in integers: 12,345 micros (0.012345) give 1,234, the remainder dropped.
  const std::int64_t ecpm = valueMicros / 10;
  if (ecpm > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (ecpm < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(ecpm);
}

std::int32_t ecpmOfRevenue(double revenue) {
  // NaN would fail both range checks below and reach the cast, which is undefined for it.
  if (std::isnan(revenue)) return -1;
  const double ecpm = std::trunc(revenue * 1000 * 100);
  // Clamped before the cast, because converting an out-of-range double to an integer is undefined.
  if (ecpm >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (ecpm <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(ecpm);
}

std::string nativeUnitId(const std::string& configured, int slot, const std::string& normalFallback,
                         const std::string& shortFallback) {
  std::string entry;
  if (!configured.empty() && slot >= 0) {
    std::size_t start = 0;
    // With "a,,c", slot 0 gives "a" and slot 2 gives "c"; slot 1 is empty and takes the short
    // fallback, and slot 3 is past the end and takes the normal one.
    for (int i = 0;; ++i) {
      const std::size_t comma = configured.find(',', start);
      if (i == slot) {
        entry = configured.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        break;
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (!entry.empty()) return entry;
  return slot == 1 ? shortFallback : normalFallback;
}

bool appOpenAvailable(bool held, bool canShow, double now, std::optional<double> expiresAt) {
  // Without an expiry time the ad counts as unavailable, and at the exact expiry moment it has
  // already expired.
  return held && canShow && expiresAt && now < *expiresAt;
}

}  // namespace ads
