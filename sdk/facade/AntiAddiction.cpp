/*
 * Each step either schedules the next one through next or shows a prompt whose closing runs the
 * step again, so one chain of callbacks carries the check. Verification is read anew in each step,
 * so a player who verifies midway falls under the other rule at the next one. Callbacks hold only
 * a weak reference to self_, which expires with the instance.
 */
#include "sdk/facade/AntiAddiction.h"

#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/rules/PlayTime.h"
#include "sdk/rules/RuleUi.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"
#include "sdk/time/vp_Timer.h"

AntiAddiction::AntiAddiction() : self_(std::make_shared<AntiAddiction*>(this)) {}

AntiAddiction::~AntiAddiction() {
  self_.reset();
  vp_Timer::Cancel(timer_);
}

void AntiAddiction::_execAntiAddiction() {
  const ConfigData* config = sdk::config::currentConfig();
  if (config && config->IsOpenAntiAddiction()) _execAntiAddictionStep(false);
}

void AntiAddiction::_execAntiAddictionStep(bool count) {
  std::optional<VerifiedData> record;
  if (CommFun::IsVerified()) record = sdk::identity::loadVerifiedRecord();
  if (!record) {
    // The limit is tested on the total before this second is added: with 5 stored, 6 is written
    // and 5 is tested.
    const int counted = Storage::getInt(LOCALKEY::ADDCTIONTIME, 0);
    if (count) Storage::setInt(LOCALKEY::ADDCTIONTIME, counted + 1);
    if (sdk::rules::unverifiedPlayOver(counted)) {
      prompt(false);
      return;
    }
    next(true, 1.0f);
    return;
  }
  // Returning without next or prompt ends the chain for an adult.
  if (CommFun::IsAdult(record->idcard())) return;
  if (sdk::rules::minorMayPlayAt(DataTimeHelper::ServerTimeDate())) {
    next(true, 1.0f);
  } else {
    prompt(true);
  }
}

void AntiAddiction::next(bool count, float delay) {
  std::weak_ptr<AntiAddiction*> owner = self_;
  timer_ = vp_Timer::In(delay, [owner, count] {
    if (auto self = owner.lock()) (*self)->_execAntiAddictionStep(count);
  });
}

void AntiAddiction::prompt(bool minor) {
  std::weak_ptr<AntiAddiction*> owner = self_;
  sdk::rules::showAntiAddiction(minor, [owner] {
    if (auto self = owner.lock()) (*self)->_execAntiAddictionStep(false);
  });
}
