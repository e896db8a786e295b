/*
 * These free functions keep no state of their own: they read the current configuration,
 * RuntimeData and Storage on each call, decide, and hand the visible work to the ports or the rule
 * hooks. A missing configuration is handled as a closed switch, so the entries can be called
 * before one is loaded.
 */
#include "sdk/facade/FacadeEntries.h"

#include "platform/services/UrlOpener.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/identity/Verified.h"
#include "sdk/lang/Language.h"
#include "sdk/ports/Ports.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/rules/RuleUi.h"
#include "sdk/rules/Version.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

namespace sdk::facade {

void VerifiedStart(Verified& verified, const std::string& cardNo, const std::string& realName,
                   std::function<void(std::optional<VerifiedData>)> callback) {
  // The callback is set before exe so that an answer arriving during exe already finds it.
  verified.onComplete = std::move(callback);
  verified.exe(cardNo, realName);
}

void ShowInterstitial() {
  if (!RuntimeData::IsCanShowInterstitial()) return;
  ports::ad().ShowInterstitial();
  if (!RuntimeData::IsInterstitialContin()) RuntimeData::TotalNoWatchVideo = 0;
}

bool IsHaveNewVersion(const std::string& gameVersion) {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config) return false;
  const std::string head = config->HeadVersion();
  if (head.empty()) return false;
  // The configured version is the left operand, so a positive order means it is later than the
  // game's. An empty result means that one of the two could not be parsed, which is logged and
  // counts as no new version.
  const std::optional<int> order = rules::compareVersions(head, gameVersion);
  if (!order) {
    CommFun::LogErr("andHeadVerion \"" + head + "\" or the game version \"" + gameVersion + "\" is no version");
    return false;
  }
  return *order > 0;
}

bool JumpToUpdateView() {
  const ConfigData* config = sdk::config::currentConfig();
  const std::string url = config ? config->DownloadJumpUrl() : std::string();
  // rfind with position 0 matches only at the start, which makes it a prefix test. Without a
  // configuration the address is empty, fails here and is logged like any other refusal.
  if (url.rfind("https://", 0) != 0 || !services::isOpenableUrl(url)) {
    CommFun::LogErr("DownLoadJumpUrl refused (no https address): " + url);
    return false;
  }
  return rules::openUrl(url);
}

int GetRegisterDays() {
  const std::int64_t first = Storage::getInt(LOCALKEY::NEW_USER, 0);
  if (first == 0) return 0;
  const std::int64_t elapsed = DataTimeHelper::ServerTime() - first;
  // Integer division drops the started day: 200000 seconds give 2, and 86399 give 0. A clock
  // behind the first start gives 0 rather than a negative count.
  return elapsed > 0 ? static_cast<int>(elapsed / 86400) : 0;
}

std::shared_ptr<ports::StepStateData> InitStepData() {
  std::shared_ptr<ports::StepStateData> record = ports::cashPanels().newStepStateData();
  const ConfigData* config = sdk::config::currentConfig();
  // The record is returned without waiting for the step states, so the caller may see it before
  // they are filled in.
  if (record && config && config->IsOpenStepRB()) {
    if (const auto& ask = rules::ruleHooks().getStepStatus) ask(record);
  }
  return record;
}

void OpenAgeTipView() {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config || !config->IsOpenAgeTip()) return;
  rules::showUI("AgeTipPanel", nullptr, nullptr, nullptr);
}

void ShowReceivePropAni(int propType, int count, engine::Vec3 target, std::function<void()> callback) {
  rules::showReceivePropAni(propType, count, target, propType, [callback = std::move(callback)] {
    // The callback runs before the balance is read, so a reward it credits counts for the tip:
    // 9980 plus 15 gives 9995, which lies in the range.
    if (callback) callback();
    const std::int64_t balance = ports::redBag().balance();
    const ConfigData* config = sdk::config::currentConfig();
    const int shown = Storage::getInt(LOCALKEY::ROU_TIPS_COUNT, 0);
    if (balance < 9990 || balance > 9998 || !config || shown >= config->PopRouTipsMaxCount()) return;
    rules::showPromptDialog(Language::G_ROU_TIPS(2));
    Storage::setInt(LOCALKEY::ROU_TIPS_COUNT, shown + 1);
  });
}

void ShowMulRedBagAniByShopType(ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                std::function<void()> callback) {
  rules::showMulRedBagAniByShopType(type, amount, origin, target, std::move(callback));
}

}  // namespace sdk::facade
