#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "ads/RewardAdapterFactory.h"

namespace adstest {

// A rewarded adapter whose state the test sets and whose notices the test sends, as a network adapter would
// after its network answered (on the main thread).
class ScriptedAd : public ads::ADBase {
 public:
  ScriptedAd(std::string resId, ads::IADListener& front) : front_(front) { ResId = std::move(resId); }

  void Show() override { ++shows; }
  void Load() override { ++loads; }
  bool GetIsLoaded() const override { return loaded; }
  bool GetIsAdValid() const override { return valid; }
  bool GetIsLoadTimeOut() const override { return timedOut; }

  // The load answered: loaded, then cached, as the adapters report it.
  void finishLoad(int ecpm = -1);
  void failLoad(int code = 3, const std::string& message = "No fill.");
  // A show that ends: shown, the reward when watched, closed.
  void play(bool watched);
  void failShow(int code = 5012, const std::string& message = "show failed");

  ads::IADListener& front() { return front_; }

  bool loaded = false;
  bool valid = true;
  bool timedOut = false;
  int shows = 0;
  int loads = 0;

 private:
  ads::IADListener& front_;
};

// Makes ScriptedAd adapters and keeps every one it made, in order.
class ScriptedAdapters : public ads::RewardAdapterFactory {
 public:
  std::shared_ptr<ads::ADBase> createGoogle(const std::string& resId, ads::IADListener& front) override;
  std::shared_ptr<ads::ADBase> createMax(ads::IADListener& front) override;

  // The n-th adapter made (from 0); fails the test when there is none.
  ScriptedAd& made(std::size_t index);
  std::size_t count() const { return made_.size(); }
  std::vector<std::shared_ptr<ScriptedAd>> made_;
  bool makeNone = false;  // answer nullptr (a network that cannot make adapters)
};

}  // namespace adstest
