/*
 * Answers the game's questions about switches and timings by asking the current configuration
 * afresh each time, so a replaced configuration takes effect at the next call. The helper read()
 * holds the shared null check and gives each getter its own fallback. A few answers come from
 * elsewhere: the channel from the application configuration, the login state from the user's
 * profile, and the hourly tip from the day store. The only state kept here is the cool-down behind
 * IsShowFlyRedBag.
 */
#include "sdk/game/SDKData.h"

#include <memory>

#include "platform/engine/Reset.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/storage/RingStorage.h"

namespace {

// A function-local static is built on first use, so the reset hook below works whatever the order
// of static initialisation.
std::unique_ptr<SDKData>& instance() {
  static std::unique_ptr<SDKData> ins;
  return ins;
}

// After a reset the next Instance() builds a new object with a fresh cool-down; a reference kept
// from before would dangle.
const engine::ResetHook resetSdkData{"sdk.SDKData", engine::ResetLayer::Sdk, [] { instance().reset(); }};

// The type of absent is taken from the reader's result, so a literal such as 0 or false converts
// to it and both branches agree.
template <typename Read>
auto read(Read read, decltype(read(std::declval<const ConfigData&>())) absent) {
  const ConfigData* config = sdk::config::currentConfig();
  return config ? read(*config) : absent;
}

}  // namespace

SDKData& SDKData::Instance() {
  auto& ins = instance();
  if (!ins) ins = std::make_unique<SDKData>();
  return *ins;
}

bool SDKData::IsOpenRedBag() const {
  return read([](const ConfigData& c) { return c.IsOpenRedBag(); }, false);
}
bool SDKData::IsOpenFission() const {
  return read([](const ConfigData& c) { return c.IsOpenFission(); }, false);
}
bool SDKData::IsOpenDoubleReward() const {
  // Unlike the other configuration switches here, this one falls back to true when no
  // configuration exists.
  return read([](const ConfigData& c) { return c.IsOpenDoubleReward(); }, true);
}
bool SDKData::isScoreModel() const {
  return read([](const ConfigData& c) { return c.isScoreModel(); }, false);
}
std::string SDKData::Chanel() const {
  return VoAppConfig::current().Chanel();
}
bool SDKData::IsHideVideoIcon() const {
  return read([](const ConfigData& c) { return c.IsHideVideoIcon(); }, false);
}

// The cool-down restarts only when both tests pass. With a 30 second cool-down, a call at 0 gives
// true and one at 10 gives false without pushing the end beyond 30.
bool SDKData::IsShowFlyRedBag() {
  if (!IsOpenRedBag()) return false;
  if (!m_coolTime.IsCan()) return false;
  m_coolTime.SetTime(FlyRedBagCD());
  return true;
}

float SDKData::FlyRedBagCD() const {
  return static_cast<float>(read([](const ConfigData& c) { return c.CreateFlyRedbagTime(); }, 0));
}
float SDKData::FlyRedBagMoveWaitTime() const {
  return static_cast<float>(read([](const ConfigData& c) { return c.FlyRedBagMoveTime(); }, 0));
}
// Judged by the profile alone: an empty id means that nobody is logged in.
bool SDKData::IsNeedLogin() const {
  return UserInfo::ins().kivuID.empty();
}
std::optional<std::vector<std::string>> SDKData::LoginOpt() const {
  return read([](const ConfigData& c) { return c.LoginBtnOpt(); }, std::optional<std::vector<std::string>>{});
}
float SDKData::FreeStepLevel() const {
  return static_cast<float>(read([](const ConfigData& c) { return c.FreeStepMinLv(); }, 0));
}
bool SDKData::IsShowSign() const {
  return read([](const ConfigData& c) { return c.IsOpenQD(); }, false);
}
bool SDKData::IsShowZhuanPan() const {
  return read([](const ConfigData& c) { return c.IsOpenDZP(); }, false);
}
bool SDKData::IsShowMiaoSha() const {
  return read([](const ConfigData& c) { return c.IsOpenMS(); }, false);
}
bool SDKData::IsShowShouTu() const {
  return read([](const ConfigData& c) { return c.IsOpenST(); }, false);
}
bool SDKData::IsShowQiangTi() const {
  return read([](const ConfigData& c) { return c.IsOpenGG(); }, false);
}
// The tip shows until the flag is set in the day store; a missing flag counts as not yet set.
bool SDKData::IsShowMiaoShaTips() const {
  return !RingStorage::day().getBool("IS_HOURLY_TX", false);
}
