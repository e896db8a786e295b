/*
 * Builds the field list of an event: the caller's fields first, then the snapshot's values paired
 * with a fixed list of keys. Report calls enrichReport first and later passes the masked result to
 * firstServiceParams, which relies on the caller's fields still being at the front. Keys and
 * values are matched purely by position, so a change to one list needs the same change in the
 * other.
 */
#include "sdk/report/ReportFields.h"

#include <cstdio>
#include <set>

const std::vector<std::string>& reportSnapshotKeys() {
  // Built once, so the returned reference stays valid for the whole run.
  static const std::vector<std::string> keys{
      "UserId",       "GroupId",      "Balance",        "Diamond",       "Days",          "Level",  "DailyAd_Req",
      "DailyAd_Fill", "DailyAd_Show", "DailyAd_Reward", "DailyAd_Close", "DailyAd_Click", "Ad_Req", "Ad_Fill",
      "Ad_Show",      "Ad_Reward",    "Ad_Close",       "Ad_Click",      "Ecpm",          "EcpmLv"};
  return keys;
}

namespace {

// The apprentice balance x 100 as the float text the server expects ("0" when there is none).
std::string floatText(double value) {
  char text[64];
  // Six significant digits without trailing zeros: 1250.0 gives "1250", while 1234567 gives
  // "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

ReportParams reportSnapshotFields(const ReportSnapshot& s) {
  // The third entry packs two balances into one text: 350 fen and an apprentice balance of 1.25
  // give "350|125".
  const std::vector<std::string> values{
      s.userId,
      s.groupId ? std::to_string(*s.groupId) : std::string(),
      std::to_string(s.balanceFen) + "|" + floatText(s.apprenticeBalance * 100),
      std::to_string(s.diamond),
      std::to_string(s.registerDays),
      std::to_string(s.maxLevel),
      std::to_string(s.dailyReq),
      std::to_string(s.dailyFill),
      std::to_string(s.dailyShow),
      std::to_string(s.dailyReward),
      std::to_string(s.dailyClose),
      std::to_string(s.dailyClick),
      std::to_string(s.req),
      std::to_string(s.fill),
      std::to_string(s.show),
      std::to_string(s.reward),
      std::to_string(s.close),
      std::to_string(s.click),
      s.ecpm,
      s.ecpmLv,
  };
  ReportParams out;
  const auto& keys = reportSnapshotKeys();
  // The loop runs over the keys, so values must have at least as many entries.
  for (std::size_t i = 0; i < keys.size(); ++i) out.emplace_back(keys[i], values[i]);
  return out;
}

std::optional<ReportParams> enrichReport(const ReportParams& callerFields, const ReportSnapshot& snapshot,
                                         std::string* why) {
  std::set<std::string> seen;
  ReportParams out = callerFields;
  for (const auto& [key, value] : callerFields) {
    // insert reports false for a key already present, which catches a caller repeating its own key
    // before the snapshot is looked at.
    if (!seen.insert(key).second) {
      if (why) *why = "An item with the same key has already been added. Key: " + key;
      return std::nullopt;
    }
  }
  // seen now holds all caller keys, so a failure here is a clash with a snapshot key. On failure
  // the partly filled list is discarded.
  for (auto& field : reportSnapshotFields(snapshot)) {
    if (!seen.insert(field.first).second) {
      if (why) *why = "An item with the same key has already been added. Key: " + field.first;
      return std::nullopt;
    }
    out.push_back(std::move(field));
  }
  return out;
}

ReportParams firstServiceParams(const ReportParams& enriched, std::size_t callerKeys) {
  ReportParams out;
  if (callerKeys > 0 && !enriched.empty()) out.push_back(enriched.front());
  // Skips the caller's second and later fields: with callerKeys 2 and 22 fields it copies indexes
  // 2 to 21 behind index 0. With 0 it copies everything.
  for (std::size_t i = callerKeys; i < enriched.size(); ++i) out.push_back(enriched[i]);
  return out;
}
