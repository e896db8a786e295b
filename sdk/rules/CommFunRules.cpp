/*
 * Answers the SDK's questions about versions, panels, verification, age and days since
 * registration. The answers come from the configuration, stored values and server time, and the
 * game version comes through a hook. Without a configuration the checks differ on purpose in
 * direction: panels stay hidden, while the version and verification checks let the player through.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/rules/RuleUi.h"
#include "sdk/rules/Version.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

namespace sdk::rules {

// A function-local static exists from its first use, so other files can set hooks regardless of
// initialisation order.
RuleHooks& ruleHooks() {
  static RuleHooks hooks;
  return hooks;
}

namespace {
// Assigns over the same object, so references to it stay valid while every hook returns to its
// default.
const engine::ResetHook resetRuleHooks{"sdk.RuleHooks", engine::ResetLayer::Sdk, [] { ruleHooks() = RuleHooks{}; }};
}  // namespace

}  // namespace sdk::rules

namespace {

std::string gameVersion() {
  const auto& hook = sdk::rules::ruleHooks().gameVersion;
  return hook ? hook() : std::string();
}

// Whether the configured version is at or above the game's; none (with a log line) when either is no version.
std::optional<bool> atOrAboveGame(const std::string& key, const std::string& configured, const std::string& game) {
  const std::optional<int> order = sdk::rules::compareVersions(configured, game);
  if (!order) {
    CommFun::LogErr(key + " \"" + configured + "\" or the game version \"" + game +
                    "\" is no version: nothing refused");
    return std::nullopt;
  }
  // Equal versions count too: a configured "1.5" covers the games 1.4 and 1.5, but not 1.6.
  return *order >= 0;
}

}  // namespace

int CommFun::GetStepTaskProgByType(int kind) {
  switch (kind) {
    // Kind 0 reads a day counter, while the other kinds read values that are not kept by day.
    case 0:
      return RingStorage::day().getInt(LOCALKEY::DAILY_SHOW_REWARDAD_COUNT, 0);
    case 1:
      return Storage::getInt(LOCALKEY::BALANCE_SGIN_CT, 0);
    case 2:
      return Storage::getInt(LOCALKEY::MAX_LEVEL, 0);
    default:
      return 0;
  }
}

bool CommFun::IsCanShow(std::string_view panelName) {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config) return false;
  // An open red bag admits every panel; the list of names matters only in the score model.
  if (config->IsOpenRedBag()) return true;
  if (!config->isScoreModel()) return false;
  const std::vector<std::string>& names = VoAppConfig::current().ScorePanelNames;
  return std::find(names.begin(), names.end(), panelName) != names.end();
}

std::string CommFun::InvitationUrl() {
  return VoAppConfig::current().InvitationUrl + Storage::getString(LOCALKEY::IC, "");
}

bool CommFun::CheckLowVersion() {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config) return true;
  const std::string game = gameVersion();
  if (const std::string refused = config->LowVersionRefused(); !refused.empty()) {
    // An unreadable version gives none, which counts as not refused, so a mistyped setting locks
    // nobody out.
    if (atOrAboveGame("LowVersionRefused", refused, game).value_or(false)) {
      sdk::rules::showForceUpdateView();
      return false;
    }
  }
  if (const std::string warning = config->LowVersionWarning(); !warning.empty()) {
    // The warning only shows a view and does not change the result. It is reached only when the
    // version was not refused.
    if (atOrAboveGame("LowVersionWarning", warning, game).value_or(false)) sdk::rules::showUpdateView();
  }
  return true;
}

std::int64_t CommFun::GetIntVersion(std::string_view version) {
  std::string digits;
  for (char c : version)
    if (c != '.') digits += c;
  // "1.2.10" becomes 1210; an empty text or one of dots alone gives 0 without parsing.
  return digits.empty() ? 0 : Str2Int64(digits);
}

bool CommFun::IsVerified() {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config || !config->IsOpenVerify()) return true;
  // The flag alone is not enough: after SetIsVerified(true) this still returns false until a
  // verified record can be loaded.
  return Storage::getBool(LOCALKEY::VERIFIED, false) && sdk::identity::loadVerifiedRecord().has_value();
}

void CommFun::SetIsVerified(bool verified) {
  Storage::setBool(LOCALKEY::VERIFIED, verified);
}

bool CommFun::IsAdult(std::string_view idcard) {
  // The birth year is read at offsets 6 to 9, so a shorter text cannot hold it and counts as not
  // adult.
  if (idcard.size() < 10) return false;
  const int birthYear = Str2Int(idcard.substr(6, 4));
  return DataTimeHelper::ServerTimeDate().year - birthYear > 17;
}

int CommFun::GetDaysFromRegTime() {
  // The registration time the server gives is in milliseconds, the first start in seconds: both become seconds.
  std::int64_t reg = Str2Int64(Storage::getString(LOCALKEY::REMOTE_REG_TIME_MS, "")) / 1000;
  // The local first start is used only when the server's time is missing or does not parse.
  if (reg == 0) reg = Storage::getInt(LOCALKEY::NEW_USER, 0);
  if (reg == 0) return 1;
  // Dividing by 1440 and then by 60 makes days of 86400 seconds. For 216000 seconds this gives
  // 150, then 2.5, which nearbyint in the default mode rounds to the even 2.
  const std::int64_t d = (DataTimeHelper::ServerTime() - reg) / 1440;
  const double days = std::nearbyint(static_cast<double>(d) / 60.0);
  // The first day counts as 1, and so does a negative difference when the server time is before
  // the registration.
  return days < 2 ? 1 : static_cast<int>(days);
}
