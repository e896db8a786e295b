/*
 * Puts both simulated networks on the fixture's fake clock and one scripted presenter, and builds
 * the ad manager over them. A test scripts the networks, calls startAds and then reads the
 * recorded reports.
 */
#include "tests/ads/support/NetworkFixture.h"

#include <algorithm>

#include "ads/AdHooks.h"
#include "ads/NetworkAdapters.h"
#include "platform/services/MainThreadQueue.h"

namespace adstest {

void NetworkFixture::SetUp() {
  AdsFixture::SetUp();
  services::installMainThreadDrain();
  google = std::make_unique<services::gma::SimGoogleAds>();
  max = std::make_unique<services::max::SimMax>();
  for (services::SimAdCore* core : {&google->core(), &max->core()}) {
    // The clock is read through the fixture, so the base SetUp has to create it first and TearDown
    // has to drop the networks before the base resets it.
    core->setClock([this] { return clock->monotonic(); });
    core->setPresenter(&presenter);
  }
  google->core().installFrameHook("tests.simGoogleAds");
  max->core().installFrameHook("tests.simMax");
  ads::adHooks().facadeExists = [] { return true; };
  ads::adHooks().isNewUser = [] { return false; };
}

void NetworkFixture::TearDown() {
  ad.reset();
  google.reset();
  max.reset();
  AdsFixture::TearDown();
}

ads::Ad& NetworkFixture::makeAd() {
  ad = std::make_unique<ads::Ad>(ads::AdNetworks{google.get(), max.get()},
                                 std::make_shared<ads::NetworkAdapters>(google.get(), max.get()));
  return *ad;
}

void NetworkFixture::startAds() {
  // A manager the test has already made is kept.
  if (!ad) makeAd();
  set("PreLoadVideoDelayTime", 3);
  ad->init();
  ad->preLoadAds();
  // Just past the three seconds of delay set above.
  pass(3.1);
}

void NetworkFixture::maxNoticesOnItsThread() {
  max->core().setNoticesFromThreads(true);
  max->core().setDispatch([this](std::function<void()> notice) {
    {
      // The lock ends before the notice runs; a notice that led to another dispatch on this thread
      // would otherwise lock the mutex twice.
      std::lock_guard lock(maxNoticeThreadsMutex);
      maxNoticeThreads.push_back(std::this_thread::get_id());
    }
    notice();
  });
}

bool NetworkFixture::reportedInOrder(std::initializer_list<std::string> ids) const {
  auto at = reports.begin();
  for (const std::string& id : ids) {
    at = std::find_if(at, reports.end(), [&id](const auto& report) { return report.first == id; });
    if (at == reports.end()) return false;
    // Stepping past the match makes a repeated id need a second report.
    ++at;
  }
  return true;
}

}  // namespace adstest
