/*
 * Carries one rewarded ad from request to close and reports each step to its front. The
 * constructor starts the load; the numbered answer reaches onLoadAnswer, which hangs the show
 * handlers on the ad, marks it loaded and then tells the front. Handlers hold a raw pointer to the
 * adapter, so each checks life_ before touching it. Errors and closes clear the loaded flag before
 * the front hears of them, and a further load is left to the caller.
 */
#include "ads/google/GGRewardVideo.h"

#include "ads/AdHooks.h"
#include "ads/rules/AdValues.h"
#include "sdk/CommFun.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/SdkClock.h"

namespace ads {

using sdk::ports::AD_TYPE;
using services::gma::AdError;
using services::gma::AdValue;
using services::gma::FullScreenAd;

template <class... Args, class F>
auto GGRewardVideo::guarded(F handler) {
  // Holds life_ weakly: the count drops to zero with the adapter, so a late notice finds it
  // expired and the captured pointer is not used.
  std::weak_ptr<int> alive = life_;
  return [alive, handler = std::move(handler)](Args... args) {
    if (!alive.expired()) handler(args...);
  };
}

GGRewardVideo::GGRewardVideo(std::string resId, services::gma::GoogleAdsService& service, IADListener& front)
    : service_(service), front_(front) {
  ResId = std::move(resId);
  Load();
}

GGRewardVideo::~GGRewardVideo() {
  if (rewardVideoAd) rewardVideoAd->destroy();
}

void GGRewardVideo::Load() {
  CommFun::Log("GGRewardVideo,Load:" + ResId);
  // Clears the flag but not a waiting show: _isShowInLoaded survives a reload and is carried out
  // by whichever load succeeds.
  setIsLoaded(false);
  if (rewardVideoAd) {
    rewardVideoAd->destroy();
    rewardVideoAd.reset();
  }
  // If Load() runs again while request 1 is pending, loadNumber_ becomes 2 and the answer carrying
  // 1 is dropped, so it cannot replace the newer ad.
  const int number = ++loadNumber_;
  service_.load(services::AdKind::Rewarded, ResId,
                guarded<std::shared_ptr<FullScreenAd>, std::optional<AdError>>(
                    [this, number](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                      if (number == loadNumber_) onLoadAnswer(ad, error);
                    }));
  submitAD(AD_TYPE::VIDEO, "rv_ad_load");
  submitEvent("pb_rv_ad_load");
  beginLoadTime = sdk::clock::monotonicSeconds();
  RingStorage::day().addInt(LOCALKEY::ZR_DAILY_REQ_AD_CT, 1);
  Storage::addInt(LOCALKEY::REQ_AD_CT, 1);
}

void GGRewardVideo::setIsLoaded(bool value) {
  CommFun::Log(std::string("GGRewardVideo,IsLoaded:") + (value ? "True" : "False"));
  _isLoaded = value;
  if (value && _isShowInLoaded) {
    // Cleared before Show(), so one waiting request leads to one show.
    _isShowInLoaded = false;
    Show();
  }
}

void GGRewardVideo::onLoadAnswer(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
  if (!ad) {
    // The answer may carry neither an ad nor an error; the front then gets code 0 and "no ad".
    const AdError why = error.value_or(AdError{0, "no ad"});
    CommFun::Log("GGRewardVideo,load failed:" + std::to_string(why.code) + "," + why.message);
    onError(why.code, why.message);
    return;
  }
  CommFun::Log("GGRewardVideo,loaded:" + ad->responseInfo());
  rewardVideoAd = ad;
  ad->onOpened = guarded<>([this] {
    CommFun::Log("GGRewardVideo,opened");
    if (IADListener* front = front_.get()) front->OnAdShown();
  });
  ad->onFailedToShow = guarded<const AdError&>([this](const AdError& e) { onError(e.code, e.message); });
  // The paid event may come from any thread of the network: it goes through the facade's queue.
  ad->onPaid = [alive = std::weak_ptr<int>(life_), this](const AdValue& value) {
    // The life check sits inside the queued work, because the adapter can be destroyed between
    // queueing and running. The value is copied, as the reference ends with the notice.
    inUpdate([alive, this, value] {
      if (!alive.expired()) onPaid(value);
    });
  };
  ad->onClosed = guarded<>([this] { onClosed(); });
  OriginType = "100";
  parseOriginType(ad->mediationAdapterClassName());
  // Loaded whatever "FromLoaded" says: the pool picks only loaded adapters, and it completes the load once,
  // on the notice that switch names.
  setIsLoaded(true);
  if (IADListener* front = front_.get()) {
    front->OnAdLoaded(this);
    // Asked for again, since the front's handling of the first notice may have ended it.
    if (front_.get()) front->OnCached(this);
  }
}

void GGRewardVideo::Show() {
  CommFun::Log("GGRewardVideo,Show");
  if (!rewardVideoAd || !_isLoaded) {
    if (_isLoaded) {
      CommFun::Log("GGRewardVideo,Show: the ad must be loaded first");
    } else {
      // No ad yet: the wish is kept, and setIsLoaded(true) calls Show() again.
      _isShowInLoaded = true;
      CommFun::Log("GGRewardVideo,Show: shows when the load completes");
    }
    return;
  }
  if (!rewardVideoAd->canShow()) {
    // Answered as a show failure, so that the pool answers the waiting requester.
    CommFun::Log("GGRewardVideo,Show: the ad cannot be shown");
    // Sent through the network's dispatcher, guarded because the adapter may be gone when the work
    // runs.
    service_.runOnMainThread(guarded<>([this] { onError(kCannotShowCode, "The ad cannot be shown."); }));
    return;
  }
  CommFun::Log("GGRewardVideo,Show: showing");
  // The reward comes through this callback and the close through onClosed, so the front gets them
  // as two separate notices.
  rewardVideoAd->show(guarded<>([this] {
    CommFun::Log("GGRewardVideo,rewarded");
    if (IADListener* front = front_.get()) front->OnRewarded(nullptr);
  }));
}

void GGRewardVideo::onPaid(const AdValue& value) {
  CommFun::Log("GGRewardVideo,paid:" + std::to_string(value.valueMicros) + " " + value.currencyCode);
  // The value comes first: the level is derived from it, and the storage and revenue report below
  // use both.
  eCPM = ecpmOfMicros(value.valueMicros);
  eCPM_Lv = CommFun::GetEcpmLv(eCPM);
  Storage::setString(LOCALKEY::ECPM_LV, eCPM_Lv);
  Storage::setInt(LOCALKEY::ECPM, eCPM);
  submitAD(AD_TYPE::VIDEO, "rv_ad_revenue", eCPM, eCPM_Lv);
  submitEvent("pb_rv_ad_revenue");
}

void GGRewardVideo::onError(int code, const std::string& message) {
  CommFun::Log("GGRewardVideo,error:" + std::to_string(code) + "," + message);
  setIsLoaded(false);
  if (IADListener* front = front_.get()) front->OnError(this, code, message);
}

void GGRewardVideo::onClosed() {
  // Flag and ad are both dropped before the front is told, so GetIsLoaded() and GetIsAdValid()
  // already answer false inside OnAdClosed.
  setIsLoaded(false);
  rewardVideoAd.reset();
  CommFun::Log("GGRewardVideo,closed");
  if (IADListener* front = front_.get()) front->OnAdClosed(this);
}

bool GGRewardVideo::GetIsLoaded() const {
  CommFun::Log(std::string("GGRewardVideo,GetIsLoaded:") + (_isLoaded ? "True" : "False"));
  return _isLoaded;
}

bool GGRewardVideo::GetIsAdValid() const {
  CommFun::Log(std::string("GGRewardVideo,GetIsAdValid:") + (rewardVideoAd ? "ok" : "null"));
  return static_cast<bool>(rewardVideoAd);
}

bool GGRewardVideo::GetIsLoadTimeOut() const {
  // Counts from the start of the last Load(), whether or not it was answered. A load begun at 100
  // s has not timed out at exactly 160 s, but has just after.
  const bool timedOut = sdk::clock::monotonicSeconds() - beginLoadTime > _loadTimeout;
  CommFun::Log(std::string("GGRewardVideo,GetIsLoadTimeOut:") + (timedOut ? "True" : "False"));
  return timedOut;
}

}  // namespace ads
