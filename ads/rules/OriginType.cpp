/*
 * Stateless lookups for ad reporting: a network's name gives its origin code, a wheel type its
 * placement, and a placement the event to report. Each has a fallback for input it does not know.
 */
#include "ads/rules/OriginType.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ads {

std::string originCodeOf(const std::optional<std::string>& networkName) {
  if (!networkName) return "-1";
  std::string lower = *networkName;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kRows{{
      {"admob", "102"},
      {"adcolony", "107"},
      {"applovin", "101"},
      {"mintegral", "106"},
      {"unity", "103"},
      {"facebook", "104"},
      {"meta", "104"},
      {"pangle", "105"},
      {"ironsource", "108"},
      {"liftoff", "109"},
  }};
  for (const auto& [word, code] : kRows) {
    // The search is for a substring, so the order of the rows decides when a name holds two of the
    // words: "applovin unity" gives 101, since that row stands before unity's.
    if (lower.find(word) != std::string::npos) return std::string(code);
  }
  return "-1";
}

sdk::ports::AD_FROM wheelPlacement(int wheelType) {
  // Type 2 gives 10013 and type 5 gives 10016, so these sums must stay in step with the values of
  // AD_FROM.
  if (wheelType >= 2 && wheelType <= 5) return static_cast<sdk::ports::AD_FROM>(10011 + wheelType);
  return sdk::ports::AD_FROM::ZP_START;
}

std::optional<std::string_view> placementReport(sdk::ports::AD_FROM from) {
  using sdk::ports::AD_FROM;
  switch (from) {
    case AD_FROM::GAME_ADD_STEP:
      return "pb_VideoResurrectionUse";
    case AD_FROM::GAME_FREE_STEP:
      return "pb_VideoMovePropUp";
    case AD_FROM::GAME_DOUBLE_GOLD:
      return "pb_VideoDoubleGold";
    case AD_FROM::SHOP_GET_BOX_OR_GOLD:
      return "pb_VideoShopBoxOrGold";
    case AD_FROM::DRESS_SHOP_GET:
      return "pb_VideoDressShopGet";
    default:
      return std::nullopt;
  }
}

}  // namespace ads
