#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ports/AdPorts.h"
#include "sdk/ports/CashPorts.h"

namespace dialogtest {

// The ad layer for the dialogs' tests: every rewarded video waits until the test answers it (it is not
// modal: time runs on while it waits); interstitials are counted.
class ScriptedAd final : public sdk::ports::Ad {
 public:
  struct Request {
    sdk::ports::AD_FROM from;
    bool isNotSkip;
    std::function<void(bool)> callback;
  };
  std::deque<Request> pending;
  std::vector<sdk::ports::AD_FROM> asked;
  int interstitials = 0;

  // Answers the oldest waiting video.
  void answer(bool success) {
    if (pending.empty()) return;
    Request request = std::move(pending.front());
    pending.pop_front();
    if (request.callback) request.callback(success);
  }

  void init() override {}
  void preLoadAds() override {}
  void ShowRewardVideo(const std::optional<std::string>&, sdk::ports::AD_FROM from, std::function<void(bool)> cb,
                       bool isNotSkipVideoAds) override {
    asked.push_back(from);
    pending.push_back({from, isNotSkipVideoAds, std::move(cb)});
  }
  bool IsRewardVideoReady() const override { return true; }
  void ShowInterstitial() override { ++interstitials; }
  sdk::ports::ADType Type() const override { return sdk::ports::ADType::ADMob; }
  void OpenAdInspector() override {}
  sdk::ports::RewardVideo* rewardVideo() override { return nullptr; }
  sdk::ports::Interstitial* interstitial() override { return nullptr; }
  sdk::ports::Banner* banner() override { return nullptr; }
  sdk::ports::NativeAd* nativeAd() override { return nullptr; }
};

// The cash layer's flights for the dialogs' tests: each flight is recorded (kind and amount in wallet units)
// and lands at once.
class LandingFlights final : public sdk::ports::CashPanels {
 public:
  struct Flight {
    sdk::ports::EShopType kind;
    std::int64_t amount;
  };
  std::vector<Flight> flights;

  std::unique_ptr<sdk::ports::StepStateData> newStepStateData() override { return nullptr; }
  void RewardRedBagSetAmount(engine::SceneObject&, std::int64_t, bool) override {}
  void RewardRedBagSetAutoPop(engine::SceneObject&, bool) override {}
  void TxOKSetAmount(engine::SceneObject&, std::int64_t) override {}
  void RouletteSetType(engine::SceneObject&, int) override {}
  void MulRedBagAni(int, engine::Vec3, engine::Vec3, std::function<void()> callback) override {
    if (callback) callback();
  }
  void MulRedBagAniByShopType(sdk::ports::EShopType kind, std::int64_t amount, int, engine::Vec3, engine::Vec3,
                              std::function<void()> callback) override {
    flights.push_back({kind, amount});
    if (callback) callback();
  }
  void ReceivePropAni(int, engine::Vec3, int, std::function<void()> callback) override {
    if (callback) callback();
  }
};

}  // namespace dialogtest
