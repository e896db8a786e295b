#pragma once

#include <map>
#include <memory>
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

  // Expires when this listener is destroyed (FrontRef).
  std::weak_ptr<const int> listenerLife() const { return life_; }

 private:
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// How an adapter reaches its front: nullptr once the front is gone, so a late notice does nothing.
class FrontRef {
 public:
  FrontRef() = default;
  explicit FrontRef(IADListener& front) : front_(&front), life_(front.listenerLife()) {}
  IADListener* get() const { return life_.expired() ? nullptr : front_; }

 private:
  IADListener* front_ = nullptr;
  std::weak_ptr<const int> life_;
};

}  // namespace ads
