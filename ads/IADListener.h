#pragma once

#include <map>
#include <string>

namespace ads {

class ADBase;

// What adapters tell their front, always on the main thread. target may be nullptr where a network gives
// none; the front must cope.
class IADListener {
 public:
  virtual ~IADListener() = default;
  virtual void OnAdLoaded(ADBase* target) = 0;
  virtual void OnCached(ADBase* target) = 0;
  virtual void OnAdShown() = 0;
  virtual void OnAdExposured() = 0;
  // rewardData may be nullptr (the adapters pass none).
  virtual void OnRewarded(const std::map<std::string, std::string>* rewardData) = 0;
  virtual void OnAdClicked() = 0;
  virtual void OnVideoCompleted() = 0;
  virtual void OnAdClosed(ADBase* target) = 0;
  virtual void OnError(ADBase* target, int errCode, const std::string& errMsg) = 0;
};

}  // namespace ads
