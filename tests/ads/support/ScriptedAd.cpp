/*
 * Lets a test play the network's part: it picks an adapter from those the factory made and sends
 * the notices a real one would send to its front.
 */
#include "tests/ads/support/ScriptedAd.h"

#include <gtest/gtest.h>

namespace adstest {

void ScriptedAd::finishLoad(int ecpm) {
  // The state is set before the notices, so a front that asks the adapter from inside them already
  // sees it loaded and with its eCPM.
  loaded = true;
  eCPM = ecpm;
  front_.OnAdLoaded(this);
  front_.OnCached(this);
}

void ScriptedAd::failLoad(int code, const std::string& message) {
  front_.OnError(this, code, message);
}

void ScriptedAd::play(bool watched) {
  front_.OnAdShown();
  if (watched) front_.OnRewarded(nullptr);
  front_.OnAdClosed(this);
}

void ScriptedAd::failShow(int code, const std::string& message) {
  front_.OnError(this, code, message);
}

std::shared_ptr<ads::ADBase> ScriptedAdapters::createGoogle(const std::string& resId, ads::IADListener& front) {
  if (makeNone) return nullptr;
  auto ad = std::make_shared<ScriptedAd>(resId, front);
  // A Google adapter comes back with its load requested, so loads is 1, while one from createMax
  // starts at 0.
  ad->Load();
  made_.push_back(ad);
  return ad;
}

std::shared_ptr<ads::ADBase> ScriptedAdapters::createMax(ads::IADListener& front) {
  if (makeNone) return nullptr;
  auto ad = std::make_shared<ScriptedAd>("", front);
  made_.push_back(ad);
  return ad;
}

ScriptedAd& ScriptedAdapters::made(std::size_t index) {
  if (index >= made_.size()) {
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and a shared dummy with a silent listener lets the test run on.
    ADD_FAILURE() << "no adapter " << index << " (made " << made_.size() << ")";
    static struct Dummy : ads::IADListener {
      void OnAdLoaded(ads::ADBase*) override {}
      void OnCached(ads::ADBase*) override {}
      void OnAdShown() override {}
      void OnAdExposured() override {}
      void OnRewarded(const std::map<std::string, std::string>*) override {}
      void OnAdClicked() override {}
      void OnVideoCompleted() override {}
      void OnAdClosed(ads::ADBase*) override {}
      void OnError(ads::ADBase*, int, const std::string&) override {}
    } listener;
    static ScriptedAd dummy("", listener);
    return dummy;
  }
  return *made_[index];
}

}  // namespace adstest
