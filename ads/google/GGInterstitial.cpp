/*
 * Keeps one Google interstitial at hand: it loads an ad, shows it on request and loads the next
 * after a close or a failed show. Load answers and ad events are passed to the front. A life token
 * and a load number filter out callbacks that come too late.
 */
#include "ads/google/GGInterstitial.h"

#include "sdk/CommFun.h"
#include "sdk/config/VoAppConfig.h"

namespace ads {

using services::gma::AdError;
using services::gma::FullScreenAd;

GGInterstitial::GGInterstitial(services::gma::GoogleAdsService& service, IADListener& front)
    : service_(service), front_(front) {}

GGInterstitial::~GGInterstitial() {
  if (ad) ad->destroy();
}

void GGInterstitial::Load() {
  if (ad) {
    ad->destroy();
    ad.reset();
  }
  _isClosed = false;
  ResId = VoAppConfig::current().InterstitialPosId();
  CommFun::Log("GGInterstitial,Load:" + ResId);
  // Numbers each request so that only the newest answer counts. If Load() runs twice before an
  // answer, the first callback carries 1 while loadNumber_ is 2, so its ad is ignored.
  const int number = ++loadNumber_;
  std::weak_ptr<int> alive = life_;
  service_.load(services::AdKind::Interstitial, ResId,
                [this, alive, number](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> error) {
                  if (!alive.expired() && number == loadNumber_) onLoadAnswer(loaded, error);
                });
}

void GGInterstitial::onLoadAnswer(const std::shared_ptr<FullScreenAd>& loaded, const std::optional<AdError>& error) {
  if (!loaded) {
    // Supplies code 0 and "no ad" when the answer has neither an ad nor an error.
    const AdError why = error.value_or(AdError{0, "no ad"});
    CommFun::Log("GGInterstitial,load failed:" + std::to_string(why.code) + "," + why.message);
    // No retry: the interstitial stays without an ad.
    if (IADListener* front = front_.get()) front->OnError(this, why.code, why.message);
    return;
  }
  if (IADListener* front = front_.get()) front->OnAdLoaded(this);
  CommFun::Log("GGInterstitial,loaded:" + loaded->responseInfo());
  ad = loaded;
  std::weak_ptr<int> alive = life_;
  loaded->onOpened = [this, alive] {
    if (alive.expired()) return;
    CommFun::Log("GGInterstitial,opened");
    if (IADListener* front = front_.get()) front->OnAdShown();
  };
  loaded->onClosed = [this, alive] {
    if (alive.expired()) return;
    // An ad is used up once closed, so the next is requested before the front hears of the close.
    Load();
    CommFun::Log("GGInterstitial,closed");
    if (IADListener* front = front_.get()) front->OnAdClosed(this);
  };
  loaded->onFailedToShow = [this, alive](const AdError& e) {
    if (alive.expired()) return;
    // The front gets the error first, then a new load starts. This differs from a failed load,
    // which ends without another request.
    onError(e.code, e.message);
    Load();
  };
}

void GGInterstitial::onError(int code, const std::string& message) {
  CommFun::Log("GGInterstitial,error:" + std::to_string(code) + "," + message);
  if (IADListener* front = front_.get()) front->OnError(this, code, message);
}

void GGInterstitial::Show() {
  // With no showable ad this does nothing: no error goes to the front and no load begins.
  if (ad && ad->canShow()) {
    CommFun::Log("GGInterstitial,Show");
    ad->show();
  }
}

void GGInterstitial::Close() {
  if (ad) {
    ad->destroy();
    ad.reset();
  }
  _isClosed = true;
}

}  // namespace ads
