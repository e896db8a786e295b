#pragma once

#include "ads/IADListener.h"

namespace ads {

// The listener side the interstitial, banner, app-open and native fronts share: every notice does nothing
// unless the front overrides it.
class FrontListener : public IADListener {
 public:
  void OnAdLoaded(ADBase*) override {}
  void OnCached(ADBase*) override {}
  void OnAdShown() override {}
  void OnAdExposured() override {}
  void OnRewarded(const std::map<std::string, std::string>*) override {}
  void OnAdClicked() override {}
  void OnVideoCompleted() override {}
  void OnAdClosed(ADBase*) override {}
  void OnError(ADBase*, int, const std::string&) override {}
};

}  // namespace ads
