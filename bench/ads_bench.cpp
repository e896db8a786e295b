// The rewarded pool's choice of the video to show, over 20 loaded adapters: the rule alone, and the pool's
// choice with its log text and the "GM_ECPM_UPDATE" event; and one Google rewarded adapter's whole life over the
// simulated network (load, answer, show, reward, close), with its notices handed on at once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "ads/RewardVideo.h"
#include "ads/google/GGRewardVideo.h"
#include "ads/rules/PoolConfig.h"
#include "core/data/SharedPrefStore.h"
#include "platform/engine/World.h"
#include "platform/services/SimGoogleAds.h"
#include "tests/ads/support/ScriptedAd.h"

namespace {

constexpr int kAdapters = 20;

ads::RewardVideo::Pool loadedAdapters(ads::IADListener& front) {
  ads::RewardVideo::Pool pool;
  for (int i = 0; i < kAdapters; ++i) {
    auto ad = std::make_shared<adstest::ScriptedAd>("unit-" + std::to_string(i), front);
    ad->loaded = true;
    ad->eCPM = (i * 37) % 500;
    pool.push_back(ad);
  }
  return pool;
}

struct Ground {
  Ground() {
    engine::reset();
    folder = std::filesystem::temp_directory_path() / ("ads_bench_" + std::to_string(::getpid()));
    core::openSharedPrefStore(folder);
    pool = std::make_unique<ads::RewardVideo>(sdk::ports::ADType::ADMob, std::make_shared<ads::NoRewardAdapters>());
  }
  ~Ground() {
    pool.reset();
    core::closeSharedPrefStore();
    engine::reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<ads::RewardVideo> pool;
};

void BM_TopEcpmRule(benchmark::State& state) {
  Ground ground;
  ads::RewardVideo::Pool pool = loadedAdapters(*ground.pool);
  for (auto _ : state) benchmark::DoNotOptimize(ads::topEcpmVideo(pool));
}
BENCHMARK(BM_TopEcpmRule);

void BM_GetTopEcpmVideo(benchmark::State& state) {
  Ground ground;
  ads::RewardVideo::Pool pool = loadedAdapters(*ground.pool);
  for (auto _ : state) benchmark::DoNotOptimize(ground.pool->_getTopEcpmVideo(pool));
}
BENCHMARK(BM_GetTopEcpmVideo);

// A front that only counts the closes.
class CountingFront final : public ads::IADListener {
 public:
  void OnAdLoaded(ads::ADBase*) override {}
  void OnCached(ads::ADBase*) override {}
  void OnAdShown() override {}
  void OnAdExposured() override {}
  void OnRewarded(const std::map<std::string, std::string>*) override {}
  void OnAdClicked() override {}
  void OnVideoCompleted() override {}
  void OnAdClosed(ads::ADBase*) override { ++closes; }
  void OnError(ads::ADBase*, int, const std::string&) override {}
  long closes = 0;
};

void BM_GoogleRewardedLife(benchmark::State& state) {
  Ground ground;
  services::gma::SimGoogleAds google;
  double now = 0;
  google.core().setClock([&now] { return now; });
  google.core().setDispatch([](std::function<void()> notice) { notice(); });
  CountingFront front;
  for (auto _ : state) {
    ads::GGRewardVideo adapter("unit-a", google, front);
    now += 1;
    google.core().update();
    adapter.Show();
  }
  if (front.closes != static_cast<long>(state.iterations())) state.SkipWithError("a video did not close");
}
BENCHMARK(BM_GoogleRewardedLife);

}  // namespace
