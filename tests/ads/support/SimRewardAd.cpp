/*
 * Adapts a rewarded ad of the simulated Google network to the notices the pool expects. Load keeps
 * the ad it gets, and Show wires that ad's callbacks to the front.
 */
#include "tests/ads/support/SimRewardAd.h"

namespace adstest {

SimRewardAd::SimRewardAd(std::string resId, services::gma::GoogleAdsService& service, ads::IADListener& front)
    : service_(service), front_(front) {
  ResId = std::move(resId);
}

void SimRewardAd::Load() {
  std::weak_ptr<int> alive = life_;
  service_.load(
      services::AdKind::Rewarded, ResId,
      [this, alive](std::shared_ptr<services::gma::FullScreenAd> ad, std::optional<services::gma::AdError> error) {
        // The answer may come after the adapter is gone; the expired token is checked before any
        // member is touched.
        if (alive.expired()) return;
        if (!ad) {
          front_.OnError(this, error ? error->code : 0, error ? error->message : "");
          return;
        }
        ad_ = std::move(ad);
        // The origin is parsed first, so it is in place when the front hears of the load.
        parseOriginType(ad_->mediationAdapterClassName());
        front_.OnAdLoaded(this);
        front_.OnCached(this);
      });
}

void SimRewardAd::Show() {
  if (!ad_) return;
  std::weak_ptr<int> alive = life_;
  // The handlers are set before show, as a presenter may play the ad to its end at once.
  ad_->onOpened = [this, alive] {
    if (!alive.expired()) front_.OnAdShown();
  };
  ad_->onClosed = [this, alive] {
    if (!alive.expired()) front_.OnAdClosed(this);
  };
  ad_->onFailedToShow = [this, alive](const services::gma::AdError& error) {
    if (!alive.expired()) front_.OnError(this, error.code, error.message);
  };
  ad_->show([this, alive] {
    if (!alive.expired()) front_.OnRewarded(nullptr);
  });
}

std::shared_ptr<ads::ADBase> SimRewardAdapters::createGoogle(const std::string& resId, ads::IADListener& front) {
  auto adapter = std::make_shared<SimRewardAd>(resId, service_, front);
  adapter->Load();
  return adapter;
}

}  // namespace adstest
