/*
 * Keeps an app-open ad loaded and checks at each return to the foreground whether it could be
 * shown. Load() drops the held ad, subscribes to the app state once and sends a numbered request;
 * the answer stores the ad, its expiry time and handlers that call Load() again after a close or
 * show failure. A failed load is reported to the front and not retried here. The loaded flag is
 * shared by all adapters, while the ad and its expiry belong to one.
 */
#include "ads/google/GGSplash.h"

#include "ads/rules/AdValues.h"
#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/time/SdkClock.h"

namespace ads {
namespace {

// One flag for the whole run, so a Load() on one adapter clears it for the others too; the reset
// hook puts it back to false.
bool& sharedIsLoaded() {
  static bool loaded = false;
  return loaded;
}

const engine::ResetHook resetSplash{"ads.GGSplash", engine::ResetLayer::Sdk, [] { sharedIsLoaded() = false; }};

}  // namespace

using services::gma::AdError;
using services::gma::AppState;
using services::gma::FullScreenAd;

GGSplash::GGSplash(services::gma::GoogleAdsService& service, IADListener& front) : service_(service), front_(front) {}

GGSplash::~GGSplash() {
  // Zero means no subscription, the case of an adapter whose Load() did not run.
  if (subscription_ != 0) service_.unsubscribeAppState(subscription_);
  if (ad) ad->destroy();
}

bool GGSplash::isLoaded() {
  return sharedIsLoaded();
}

void GGSplash::Load() {
  sharedIsLoaded() = false;
  if (ad) {
    ad->destroy();
    ad.reset();
  }
  // Once: a subscription per reload would show once per reload at each return to the foreground.
  if (subscription_ == 0) {
    // The subscription outlives single loads, so its handler checks the adapter's life, not a load
    // number.
    std::weak_ptr<int> alive = life_;
    subscription_ = service_.subscribeAppState([this, alive](AppState state) {
      if (!alive.expired()) onAppState(state);
    });
  }
  ResId = VoAppConfig::current().SplashPosId();
  // A reload may overtake a pending request; only the answer with the latest number is taken.
  const int number = ++loadNumber_;
  std::weak_ptr<int> alive = life_;
  service_.load(services::AdKind::AppOpen, ResId,
                [this, alive, number](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> error) {
                  if (!alive.expired() && number == loadNumber_) onLoadAnswer(loaded, error);
                });
  CommFun::Log("GGSplash,Load:" + ResId);
}

void GGSplash::onLoadAnswer(const std::shared_ptr<FullScreenAd>& loaded, const std::optional<AdError>& error) {
  if (!loaded) {
    const AdError why = error.value_or(AdError{0, "no ad"});
    CommFun::Log("GGSplash,load failed:" + std::to_string(why.code) + "," + why.message);
    if (IADListener* front = front_.get()) front->OnError(this, why.code, why.message);
    return;
  }
  CommFun::Log("GGSplash,loaded:" + loaded->responseInfo());
  ad = loaded;
  std::weak_ptr<int> alive = life_;
  loaded->onClosed = [this, alive] {
    if (alive.expired()) return;
    CommFun::Log("GGSplash,closed");
    // Load() drops the dismissed ad and clears the shared flag, so nothing counts as available
    // until the new answer.
    Load();
  };
  loaded->onFailedToShow = [this, alive](const AdError& e) {
    if (alive.expired()) return;
    CommFun::Log("Failed to present the ad (reason: " + e.message + ")");
    Load();
  };
  loaded->onOpened = [] { CommFun::Log("GGSplash,opened"); };
  loaded->onImpression = [] { CommFun::Log("GGSplash,impression"); };
  loaded->onPaid = [](const services::gma::AdValue& value) {
    CommFun::Log("GGSplash,paid:" + std::to_string(value.valueMicros));
  };
  // With a life of four hours, an ad that arrives at 100 s counts as available until just before
  // 14,500 s.
  _expireTime = sdk::clock::monotonicSeconds() + kAppOpenLifetimeSeconds;
  sharedIsLoaded() = true;
  Ecpm = 1;
  EcpmLv = "1";
  CommFun::Log("GGSplash,Ecpm:" + std::to_string(Ecpm) + ",EcpmLv:" + EcpmLv);
  if (IADListener* front = front_.get()) front->OnAdLoaded(this);
}

bool GGSplash::isAdAvailable() const {
  // The null test guards canShow(). An expiry left from an earlier ad does no harm, because
  // without a held ad the answer is false.
  return appOpenAvailable(static_cast<bool>(ad), ad && ad->canShow(), sdk::clock::monotonicSeconds(), _expireTime);
}

void GGSplash::onAppState(AppState state) {
  CommFun::Log(std::string("GGSplash,app state:") + (state == AppState::Foreground ? "Foreground" : "Background"));
  if (state == AppState::Foreground && isAdAvailable()) Show();
}

void GGSplash::Show() {
  // Counted before any check, so calls without an ad are included.
  ++showCalls_;
  if (!ad) {
    // The shared flag can be true with no ad here, when another adapter's load set it.
    CommFun::Log(sharedIsLoaded() ? "GGSplash,Show: the ad must be loaded first" : "GGSplash,Show: still loading");
    return;
  }
  if (sharedIsLoaded()) {
    Ecpm = 1;
    EcpmLv = "1";
    CommFun::Log("GGSplash,Show,Ecpm:" + std::to_string(Ecpm) + ",EcpmLv:" + EcpmLv);
  } else {
    CommFun::Log("GGSplash,Show: still loading");
  }
}

}  // namespace ads
