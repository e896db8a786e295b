// Core data: the first catalogue lookup (reads and indexes the shipped catalogue), loads by id that the
// loader serves from its cache, the first load of every catalogue id, and LocalData reads from the cache.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/data/LocalData.h"
#include "core/resource/LoadManager.h"
#include "core/resource/ResourceInfo.h"
#include "platform/engine/World.h"

namespace {

void CatalogueIndexBuild(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::reset();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ResourceInfo::GetId("level1"));
  }
}
BENCHMARK(CatalogueIndexBuild);

void AddAllAssetFirstLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::reset();
    ResourceInfo::GetId("level1");
    state.ResumeTiming();
    LoadManager::Instance()->AddAllAsset();
  }
  state.counters["ids"] = static_cast<double>(LoadManager::Instance()->datas.size());
}
BENCHMARK(AddAllAssetFirstLoad)->Unit(benchmark::kMillisecond);

void CachedLoadString(benchmark::State& state) {
  engine::reset();
  LoadManager& loader = *LoadManager::Instance();
  loader.LoadString("level1");
  for (auto _ : state) benchmark::DoNotOptimize(loader.LoadString("level1"));
}
BENCHMARK(CachedLoadString);

void CachedAtlasSprite(benchmark::State& state) {
  engine::reset();
  LoadManager& loader = *LoadManager::Instance();
  loader.LoadSprite("icon_gold");
  for (auto _ : state) benchmark::DoNotOptimize(loader.LoadSprite("icon_gold"));
}
BENCHMARK(CachedAtlasSprite);

void LocalDataCachedGetInt(benchmark::State& state) {
  engine::reset();
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("itemProp" + std::to_string(i));
  for (const std::string& key : keys) LocalData::SetInt(key, 1);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalData::GetInt(keys[next], 0));
    next = (next + 1) % keys.size();
  }
}
BENCHMARK(LocalDataCachedGetInt);

}  // namespace
