#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/Ad.h"
#include "ads/IADListener.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/SimGoogleAds.h"
#include "platform/services/SimMax.h"
#include "tests/ads/support/AdsFixture.h"

namespace adstest {

// The ad layer over the simulated networks: both run on the fake clock's monotonic time, each frame (their
// frame hooks and the main-thread drain), present on a scripted presenter that keeps what it showed, and the
// facade counts as there and the player as no first-timer.
class NetworkFixture : public AdsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The ad manager over both networks with their real adapters, kept in `ad`.
  ads::Ad& makeAd();
  // init, preLoadAds and the delayed pool and interstitial.
  void startAds();
  // Every MAX notice runs on the network's own thread (no main-thread hop of the network's); the threads
  // they ran on are kept.
  void maxNoticesOnItsThread();
  // Whether the ids occur in the reports in this order (others may come between).
  bool reportedInOrder(std::initializer_list<std::string> ids) const;

  std::unique_ptr<services::gma::SimGoogleAds> google;
  std::unique_ptr<services::max::SimMax> max;
  services::ScriptedPresenter presenter;
  std::unique_ptr<ads::Ad> ad;
  std::vector<std::thread::id> maxNoticeThreads;
  std::mutex maxNoticeThreadsMutex;
};

// The default unit script with some members changed.
inline services::AdUnitScript scriptWith(const std::function<void(services::AdUnitScript&)>& change) {
  services::AdUnitScript script;
  change(script);
  return script;
}

// A front that keeps the notices it got, by name ("loaded", "cached", "shown", "rewarded", "clicked",
// "closed", "error 5012").
class RecordingFront : public ads::IADListener {
 public:
  void OnAdLoaded(ads::ADBase*) override { notices.push_back("loaded"); }
  void OnCached(ads::ADBase*) override { notices.push_back("cached"); }
  void OnAdShown() override { notices.push_back("shown"); }
  void OnAdExposured() override { notices.push_back("exposured"); }
  void OnRewarded(const std::map<std::string, std::string>*) override { notices.push_back("rewarded"); }
  void OnAdClicked() override { notices.push_back("clicked"); }
  void OnVideoCompleted() override { notices.push_back("completed"); }
  void OnAdClosed(ads::ADBase*) override { notices.push_back("closed"); }
  void OnError(ads::ADBase*, int code, const std::string&) override {
    notices.push_back("error " + std::to_string(code));
  }
  std::vector<std::string> notices;
};

}  // namespace adstest
