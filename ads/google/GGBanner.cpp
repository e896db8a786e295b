/*
 * Owns one Google banner view at a time and turns its events into calls on the front. Each load
 * replaces the view, attaches the handlers and only then starts the request. Closing drops the
 * view and sets a flag that a later load clears.
 */
#include "ads/google/GGBanner.h"

#include "ads/AdHooks.h"
#include "sdk/CommFun.h"
#include "sdk/config/VoAppConfig.h"

namespace ads {

using services::gma::AdError;
using services::gma::AdValue;

GGBanner::GGBanner(services::gma::GoogleAdsService& service, IADListener& front) : service_(service), front_(front) {}

GGBanner::~GGBanner() {
  dropView();
}

void GGBanner::dropView() {
  if (view_) {
    view_->destroy();
    view_.reset();
  }
}

void GGBanner::Load() {
  dropView();
  _isClosed = false;
  ResId = VoAppConfig::current().BannerPosId();
  CommFun::Log("GGBanner,Load:" + ResId);
  submitAD(sdk::ports::AD_TYPE::BANNER, "rv_ad_load", -1, "-1");
  createView();
  // The handlers hold only a weak reference to life_, which dies with this adapter. Each checks it
  // before touching this, because a callback may outlive the adapter.
  std::weak_ptr<int> alive = life_;
  // The handlers are attached before load(), so an early answer is not missed.
  view_->onLoaded = [this, alive] {
    if (!alive.expired()) onLoaded();
  };
  view_->onLoadFailed = [this, alive](const AdError& e) {
    if (alive.expired()) return;
    CommFun::Log("GGBanner,load failed:" + e.message);
    if (IADListener* front = front_.get()) front->OnError(this, e.code, e.message);
  };
  view_->onOpened = [this, alive] {
    if (alive.expired()) return;
    if (IADListener* front = front_.get()) front->OnAdClicked();
    CommFun::Log("GGBanner,opened");
  };
  view_->onClosed = [this, alive] {
    if (alive.expired()) return;
    CommFun::Log("GGBanner,closed");
    if (view_) view_->destroy();
  };
  view_->onPaid = [](const AdValue& value) {
    CommFun::Log("GGBanner,paid:" + value.currencyCode + " " + std::to_string(value.valueMicros));
  };
  view_->load();
}

void GGBanner::createView() {
  CommFun::Log("GGBanner,createView");
  dropView();
  view_ = service_.createBanner(ResId);
}

void GGBanner::onLoaded() {
  if (IADListener* front = front_.get()) front->OnAdLoaded(this);
  // Checked after the front's notice, so a Close() made from inside that notice counts too.
  if (_isClosed) dropView();
}

void GGBanner::Close() {
  dropView();
  _isClosed = true;
}

}  // namespace ads
