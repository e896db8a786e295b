#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "sdk/identity/VerifiedData.h"
#include "sdk/ports/CashPorts.h"

class Verified;

// The facade's entries whose rules belong to the SDK core; the facade forwards to these. Each reads the
// configuration store of the run (sdk::config::currentConfig(); without one every switch is off) and reaches
// the modules above through sdk/ports and sdk/rules/RuleHooks.h. Main thread only.
namespace sdk::facade {

// Sets the check's one callback (replacing a waiting caller's, who is then never called back) and starts it.
void VerifiedStart(Verified& verified, const std::string& cardNo, const std::string& realName,
                   std::function<void(std::optional<VerifiedData>)> callback);

// The interstitial gate: when RuntimeData::IsCanShowInterstitial, the ad module shows one and, unless the
// configuration's continue flag is set, the count of video-less level rewards starts again from 0.
void ShowInterstitial();

// The configuration's "andHeadVerion" is a later version than the game's (part by part; an empty or
// unparsable version: false, the latter with a log line).
bool IsHaveNewVersion(const std::string& gameVersion);

// Opens the configuration's "DownLoadJumpUrl" through the panel framework's open helper, only when it is an
// https address (anything else is refused with a log line); false when nothing was opened.
bool JumpToUpdateView();

// Whole days since the first start "ZR_NEW_USER" (server time): (now - first) / 86400 rounded down; 0 when
// the key is absent or 0, or the first start lies ahead.
int GetRegisterDays();

// A new step-state record (from the cash panels' module); with the configuration's IsOpenStepRB on, the
// step states are asked for (RuleHooks::getStepStatus) and fill it when they come. The request shares the
// record, so a record replaced before its answer stays alive until then.
std::shared_ptr<sdk::ports::StepStateData> InitStepData();

// With IsOpenAgeTip on: opens "AgeTipPanel". No report.
void OpenAgeTipView();

// The panel framework's prop fly-in (type = the prop type); when it ends, the callback, then the wheel tip:
// with the cash balance 9990 to 9998 fen and "ROU_TIPS_COUNT" below PopRouTipsMaxCount, the prompt with the
// third wheel tip and "ROU_TIPS_COUNT" + 1.
void ShowReceivePropAni(int propType, int count, engine::Vec3 target, std::function<void()> callback);
// The panel framework's currency fly-in; the callback when it lands.
void ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                std::function<void()> callback);

}  // namespace sdk::facade
