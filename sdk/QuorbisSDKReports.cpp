/*
 * Turns game progress into report events and keeps the progress they are computed from. LevelStart
 * stores a start time that LevelPass reads back for the time played, and LevelPass goes on to
 * LevelUp when the stored maximum is beaten. Without a Report the events are dropped, while
 * storage and EventMgr are still served.
 */
#include "sdk/QuorbisSDK.h"

#include "platform/engine/Reset.h"
#include "sdk/config/ConfigData.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/profile/SyncData.h"
#include "sdk/report/Report.h"
#include "sdk/report/SwitchRule.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/SdkClock.h"

namespace {

void submit(const char* eventId, ReportParams params = {}) {
  if (Report* report = QuorbisSDK::report()) report->SubmitEvent(eventId, std::move(params));
}

int& switchCount() {
  static int count = 0;
  return count;
}

const engine::ResetHook resetSwitchCount{"sdk.QuorbisSDK.SwitchCount", engine::ResetLayer::Sdk,
                                         [] { switchCount() = 0; }};

}  // namespace

void QuorbisSDK::LevelStart(int level) {
  Storage::setInt("LEVEL_START_TIME", static_cast<int>(sdk::clock::unixSeconds()));
  submit("pb_gk_tg_start", {{"CurLv", std::to_string(level)}});
}

void QuorbisSDK::LevelPass(int level) {
  // The start stays stored after a pass, so a second LevelPass without a new LevelStart measures
  // from the same moment. Example: started at 1000, passed at 1090, usedTime is 90.
  const int started = Storage::getInt("LEVEL_START_TIME", 0);
  // Without a stored start the time played is unknown: 0.
  const std::int64_t used = started > 0 ? sdk::clock::unixSeconds() - started : 0;
  submit("pb_gk_tg_pass", {{"CurLv", std::to_string(level)}, {"usedTime", std::to_string(used)}});
  // The default -1 lets level 0 count as a first record. With 5 stored, passing 5 again does
  // nothing more, and passing 6 calls LevelUp(6).
  if (Storage::getInt("MAX_LEVEL", -1) < level) LevelUp(level);
}

void QuorbisSDK::LevelFail(int level) {
  submit("pb_gk_tg_fail", {{"CurLv", std::to_string(level)}});
}

void QuorbisSDK::LevelUp(int level) {
  // Stored before LV_UP is sent, so a listener that reads MAX_LEVEL finds the new level. LevelUp
  // compares nothing itself; the test for a new record is in LevelPass.
  Storage::setInt("MAX_LEVEL", level);
  EventMgr::ins().send(EVENT_KEY::LV_UP);
  if (SyncData* sync = syncData()) sync->post({}, SyncData::Level);
  ConfigData* config = Config();
  if (config && config->IsClearPropByInLvCompleted()) EventMgr::ins().send(EVENT_KEY::CLEAR_PROP);
}

void QuorbisSDK::ReliveByVideo() {
  submit("pb_gk_relive_video");
}
void QuorbisSDK::ReliveByDiamond() {
  submit("pb_gk_relive_diamond");
}
void QuorbisSDK::ReliveByGold() {
  submit("pb_gk_relive_gold");
}
void QuorbisSDK::GuideStart() {
  submit("pb_gk_guide_start");
}
void QuorbisSDK::GuidePass() {
  submit("pb_gk_guide_pass");
}
void QuorbisSDK::GuideFail() {
  submit("pb_gk_guide_fail");
}

void QuorbisSDK::SwitchReport() {
  ConfigData* config = Config();
  if (!config) return;
  // The rule gets the count from before this switch: 0 on the first call, while SwitchCount()
  // already gives 1. Calls without a configuration return earlier and are not counted.
  const int old = switchCount()++;
  if (std::optional<SwitchReportEvent> event = switchReportFor(old, config->SwitchCountToReport()))
    submit(event->eventId, {{"SwitchCount", std::to_string(event->count)}});
}

int QuorbisSDK::SwitchCount() {
  return switchCount();
}

void QuorbisSDK::SubmitEvent(const std::string& eventId, ReportParams params) {
  if (Report* report = QuorbisSDK::report()) report->SubmitEvent(eventId, std::move(params));
}
void QuorbisSDK::SubmitEvent(const std::string& eventId, const std::string& key, const std::string& value) {
  SubmitEvent(eventId, ReportParams{{key, value}});
}
void QuorbisSDK::SubmitEvent(const std::string& eventId, const std::string& key1, const std::string& value1,
                             const std::string& key2, const std::string& value2) {
  SubmitEvent(eventId, ReportParams{{key1, value1}, {key2, value2}});
}
