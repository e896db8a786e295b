/*
 * Connects the rewarded and interstitial ads of the MAX network to their fronts. Listener
 * callbacks copy what they need and pass it through onMain, which runs the work on the main thread
 * if the adapter still lives. The rewarded adapter registers its listener once at construction,
 * whereas the interstitial registers one per Load() and removes it in Close(). Both hold a load
 * back until the network is initialised, with one waiting listener each.
 */
#include "ads/max/MaxRewardVideo.h"

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "ads/rules/AdValues.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/SdkClock.h"

namespace ads {

using sdk::ports::AD_TYPE;
using services::max::AdInfo;
using services::max::ErrorInfo;

MaxRewardVideo::MaxRewardVideo(services::max::MaxService& service) : service_(service) {
  // Registered before any load can be sent, so no answer is missed. Until setFront() is called
  // there is no front, and notices meant for one are dropped.
  attach();
}

MaxRewardVideo::~MaxRewardVideo() {
  // Stops further notices; work already queued is stopped by life_, which ends with the adapter.
  service_.removeRewardedListener(listener_);
  if (initListener_ != 0) service_.removeInitializedListener(initListener_);
}

namespace {

// Hands work to the main thread, where it runs while its adapter lives. `alive` is taken on the main thread,
// so a network thread never reads the adapter itself.
void onMain(const std::weak_ptr<int>& alive, std::function<void()> work) {
  inUpdate([alive, work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

}  // namespace

void MaxRewardVideo::attach() {
  services::max::RewardedListener l;
  // These run on the network's threads: each only hands its notice to the main thread.
  const std::weak_ptr<int> alive = life_;
  const auto toMain = [alive](std::function<void()> work) { onMain(alive, std::move(work)); };
  // The info is captured by value, because the work runs after the network's reference has ended.
  // The adapter pointer is only passed along here and is first used after the life check.
  l.loaded = [this, toMain](const std::string&, const AdInfo& info) { toMain([this, info] { onLoaded(info); }); };
  l.loadFailed = [this, toMain](const std::string&, const ErrorInfo& e) {
    toMain([this, e] {
      // A waiting show is left waiting, so a later successful load still carries it out.
      if (IADListener* front = front_.get()) front->OnError(this, e.code, e.message);
    });
  };
  l.displayFailed = [this, toMain](const std::string&, const ErrorInfo& e, const AdInfo&) {
    toMain([this, e] {
      if (IADListener* front = front_.get()) front->OnError(this, e.code, e.message);
    });
  };
  l.displayed = [this, toMain](const std::string&, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnAdShown();
    });
  };
  l.clicked = [this, toMain](const std::string&, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnAdClicked();
    });
  };
  l.hidden = [this, toMain](const std::string&, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnAdClosed(this);
    });
  };
  l.rewardReceived = [this, toMain](const std::string&, const std::string&, int, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnRewarded(nullptr);
    });
  };
  l.revenuePaid = [this, toMain](const std::string&, const AdInfo& info) { toMain([this, info] { onRevenue(info); }); };
  listener_ = service_.addRewardedListener(std::move(l));
}

void MaxRewardVideo::Load(const std::string& resId) {
  ResId = resId;
  Load();
}

void MaxRewardVideo::Load() {
  if (!service_.isInitialized()) {
    // One waiting load is enough: the network asks once per unit anyway.
    if (initListener_ == 0) {
      // The id is kept so that repeated calls before initialisation do not stack up listeners and
      // send several loads.
      initListener_ = service_.addInitializedListener([this, alive = std::weak_ptr<int>(life_)] {
        onMain(alive, [this] {
          if (initListener_ != 0) service_.removeInitializedListener(initListener_);
          // Zeroed before Load(): if the network still reports itself uninitialised, that call
          // must be able to register again. It loads whatever ResId holds by then, so the last
          // unit asked for wins.
          initListener_ = 0;
          Load();
        });
      });
    }
    return;
  }
  // Returns before the reports and the request counters, so these count only requests really sent.
  if (service_.isRewardedReady(ResId)) return;
  submitAD(AD_TYPE::VIDEO, "rv_ad_load");
  submitEvent("pb_rv_ad_load");
  service_.loadRewarded(ResId);
  beginLoadTime = sdk::clock::monotonicSeconds();
  RingStorage::day().addInt(LOCALKEY::ZR_DAILY_REQ_AD_CT, 1);
  Storage::addInt(LOCALKEY::REQ_AD_CT, 1);
}

void MaxRewardVideo::Show() {
  CommFun::Log("MaxRewardVideo,Show:" + ResId);
  if (IsAdValid()) {
    ShowRewardedAd();
    return;
  }
  CommFun::Log("MaxRewardVideo,Show: no ad is ready");
  // Kept until a loaded notice; asking several times before that still gives one show.
  _isShowInLoaded = true;
}

bool MaxRewardVideo::IsAdValid() const {
  return service_.isRewardedReady(ResId);
}

void MaxRewardVideo::ShowRewardedAd() {
  service_.showRewarded(ResId);
}

void MaxRewardVideo::onLoaded(const AdInfo& info) {
  parseOriginType(info.networkName);
  // In both "FromLoaded" modes: a show that waited is never left waiting.
  if (_isShowInLoaded) {
    // Cleared before Show(), which sets it again if the ad turns out not to be ready; clearing
    // afterwards would lose that wish.
    _isShowInLoaded = false;
    Show();
  }
  if (IADListener* front = front_.get()) {
    front->OnAdLoaded(this);
    // The front is fetched again, since handling OnAdLoaded may have ended it.
    if (front_.get()) front->OnCached(this);
  }
}

void MaxRewardVideo::onRevenue(const AdInfo& info) {
  eCPM = ecpmOfRevenue(info.revenue);
  eCPM_Lv = CommFun::GetEcpmLv(eCPM);
  // The adapter takes over the unit that earned the revenue, so a later Load() without an argument
  // asks for that unit.
  ResId = info.adUnitIdentifier;
  Storage::setString(LOCALKEY::ECPM_LV, eCPM_Lv);
  Storage::setInt(LOCALKEY::ECPM, eCPM);
  submitAD(AD_TYPE::VIDEO, "rv_ad_revenue", eCPM, eCPM_Lv);
  submitEvent("pb_rv_ad_revenue");
}

MaxInterstitial::MaxInterstitial(services::max::MaxService& service, IADListener& front)
    : service_(service), front_(front) {}

MaxInterstitial::~MaxInterstitial() {
  Close();
  if (initListener_ != 0) service_.removeInitializedListener(initListener_);
}

void MaxInterstitial::Load() {
  ResId = adConfig().MaxInterstitialADId();
  // Removes the listener of the previous load; otherwise each notice would reach the front once
  // per load.
  Close();
  // Must follow Close(), which sets the flag; left true, it would keep the next Close() from
  // removing the new listener.
  _isClosed = false;
  CommFun::Log("MaxInterstitial,Load:" + ResId);
  services::max::InterstitialListener l;
  const std::weak_ptr<int> alive = life_;
  const auto toMain = [alive](std::function<void()> work) { onMain(alive, std::move(work)); };
  l.loaded = [this, toMain](const std::string&, const AdInfo& info) {
    toMain([this, info] {
      parseOriginType(info.networkName);
      if (IADListener* front = front_.get()) front->OnAdLoaded(this);
    });
  };
  // Load and display failures share one path: the front gets the code and message, then the
  // listener is detached.
  auto failed = [this, toMain](const ErrorInfo& e) {
    toMain([this, e] {
      if (IADListener* front = front_.get()) front->OnError(this, e.code, e.message);
      Close();
    });
  };
  l.loadFailed = [failed](const std::string&, const ErrorInfo& e) { failed(e); };
  l.displayFailed = [failed](const std::string&, const ErrorInfo& e, const AdInfo&) { failed(e); };
  l.displayed = [this, toMain](const std::string&, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnAdShown();
    });
  };
  l.clicked = [this, toMain](const std::string&, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnAdClicked();
    });
  };
  l.hidden = [this, toMain](const std::string&, const AdInfo&) {
    toMain([this] {
      if (IADListener* front = front_.get()) front->OnAdClosed(this);
      Close();
    });
  };
  listener_ = service_.addInterstitialListener(std::move(l));
  _isSetCallback = true;
  // The listener is already registered at this point, so even a quick answer is heard.
  if (service_.isInitialized()) {
    service_.loadInterstitial(ResId);
  } else if (initListener_ == 0) {
    initListener_ = service_.addInitializedListener([this, toMain] {
      toMain([this] {
        // Close() leaves this waiting listener alone, so a repeated Load() reuses it, and the
        // request goes out for the ResId held when initialisation is announced.
        if (initListener_ != 0) service_.removeInitializedListener(initListener_);
        initListener_ = 0;
        service_.loadInterstitial(ResId);
      });
    });
  }
}

void MaxInterstitial::Close() {
  // Removes the listener only if one is attached, so repeated calls, or a call before the first
  // Load(), just leave the adapter marked closed.
  if (_isSetCallback && !_isClosed) {
    service_.removeInterstitialListener(listener_);
    listener_ = 0;
  }
  _isClosed = true;
  _isSetCallback = false;
}

void MaxInterstitial::Show() {
  // Without a ready ad the call is dropped; unlike the rewarded adapter, no show is kept waiting.
  if (service_.isInterstitialReady(ResId)) service_.showInterstitial(ResId);
}

}  // namespace ads
