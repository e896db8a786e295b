/*
 * The first-run steps follow one another through callbacks: a short timer, the closing of the
 * envelope panel, the closing of the identity panel, and at last _initOver. Steps whose switches
 * are off are passed over by direct calls, so the chain can also run through in a single call.
 * Timer and hide callbacks reach the instance through a weak reference to self_ and do nothing
 * once it has expired.
 */
#include "sdk/facade/WelcomeChain.h"

#include <string>

#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ports/Ports.h"
#include "sdk/rules/RuleUi.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"
#include "sdk/time/vp_Timer.h"

namespace {

// The wallet's delta that resets an amount to 0.
constexpr std::int64_t kResetDelta = 999999;

void reportWithInterval(const std::string& eventId) {
  const auto& report = CommFun::hooks().report;
  if (!report) return;
  const auto& since = sdk::config::configHooks().secondsSinceStart;
  // Interval is sent as 0 when no clock hook is set.
  report(eventId, {{"Interval", std::to_string(since ? since() : 0)}});
}

bool switchOn(bool (ConfigData::*getter)() const) {
  const ConfigData* config = sdk::config::currentConfig();
  return config && (config->*getter)();
}

bool showUI(const std::string& panel, std::function<void(engine::SceneObject&)> init, std::function<void()> onShow,
            std::function<void()> onHide) {
  if (sdk::rules::showUI(panel, std::move(init), std::move(onShow), std::move(onHide))) return true;
  CommFun::LogErr(panel + " could not be opened");
  return false;
}

}  // namespace

WelcomeChain::WelcomeChain() : self_(std::make_shared<WelcomeChain*>(this)) {}

WelcomeChain::~WelcomeChain() = default;

void WelcomeChain::_onGamePreloadCompled() {
  if (IsNewUser && VoAppConfig::current().IsWaitLoaded) _initNewUser();
}

void WelcomeChain::_initNewUser() {
  reportWithInterval("pb_dl_qd_init_newuser");
  _execRedBagStep();
}

void WelcomeChain::_execRedBagStep() {
  // The envelope needs its own switch and one of the two modes, red bag or score.
  const bool envelope = switchOn(&ConfigData::IsOpenFirstRedbag) &&
                        (switchOn(&ConfigData::IsOpenRedBag) || switchOn(&ConfigData::isScoreModel));
  if (!envelope) {
    afterEnvelope();
    return;
  }
  // The state leaves 0 before the timer starts, so a second call within the 0.3 seconds cannot
  // zero the wallet or credit the amount again.
  if (NewUserRBState != 0) return;
  NewUserRBState = 1;
  std::weak_ptr<WelcomeChain*> owner = self_;
  vp_Timer::In(0.3f, [owner] {
    auto self = owner.lock();
    if (!self) return;
    auto& wallet = sdk::ports::redBag();
    wallet.AddBalance(kResetDelta);
    wallet.AddDiamond(kResetDelta);
    wallet.AddGold(kResetDelta);
    (*self)->_showInitRedBag();
  });
}

void WelcomeChain::_showInitRedBag() {
  reportWithInterval("pb_dl_xrhb_show");
  std::weak_ptr<WelcomeChain*> owner = self_;
  auto init = [](engine::SceneObject& panel) {
    CommFun::Log("初始h-b on init!");
    reportWithInterval("pb_dl_xrhb_init");
    auto& wallet = sdk::ports::redBag();
    const std::int64_t amount = wallet.Config() ? wallet.Config()->InitialAmount : 0;
    sdk::ports::cashPanels().RewardRedBagSetAutoPop(panel, false);
    sdk::ports::cashPanels().RewardRedBagSetAmount(panel, amount, false);
    // The amount is credited as the panel is set up, not when it closes. The wallet was zeroed
    // just before, so the balance starts from InitialAmount, or from 0 without a wallet
    // configuration.
    wallet.AddBalance(amount);
  };
  auto onShow = [] {
    CommFun::Log("初始h-b on show!");
    reportWithInterval("pb_dl_xrhb_enter");
  };
  auto onHide = [owner] {
    auto self = owner.lock();
    if (!self) return;
    CommFun::Log("初始h-b on hide!");
    reportWithInterval("pb_dl_xrhb_cl");
    (*self)->NewUserRBState = 2;
    (*self)->afterEnvelope();
  };
  // The callbacks are passed as copies, so onHide can still be called here to move the chain on
  // when the panel did not open.
  if (!showUI("RewardRedBagPanel", init, onShow, onHide)) onHide();
}

void WelcomeChain::afterEnvelope() {
  if (switchOn(&ConfigData::IsOpenVerify)) {
    _showVerified();
  } else {
    _initOver();
  }
}

void WelcomeChain::_showVerified() {
  std::weak_ptr<WelcomeChain*> owner = self_;
  showUI(
      "VerifiedPanel", nullptr, [] { reportWithInterval("pb_dl_sm_enter"); },
      [owner] {
        auto self = owner.lock();
        // Closing the panel unverified leaves the chain where it is. The IsLoaded test keeps a
        // later closing from stamping the first start and announcing readiness a second time.
        if (self && CommFun::IsVerified() && !(*self)->IsLoaded) (*self)->_initOver();
      });
}

void WelcomeChain::_initOver() {
  Storage::setInt(LOCALKEY::NEW_USER, DataTimeHelper::ServerTime());
  CommFun::Log("初始化完成!");
  if (!switchOn(&ConfigData::IsOpenVerify) || CommFun::IsVerified()) {
    sdk::ports::ad().init();
    sdk::ports::ad().preLoadAds();
  }
  // Set before the send, so INIT_OVER handlers and the ready callback already see it as true.
  IsLoaded = true;
  EventMgr::ins().send(EVENT_KEY::INIT_OVER);
  // The callback is moved out and the member cleared before the call, so it runs once, and a new
  // one that it sets meanwhile is kept.
  if (std::function<void()> ready = std::move(InitialUserHideCallBack)) {
    InitialUserHideCallBack = nullptr;
    ready();
  }
  reportWithInterval("pb_dl_qd_init_end");
}
