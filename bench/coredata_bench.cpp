// Core data: the first catalogue lookup (reads and indexes the shipped catalogue), loads by id that the
// loader serves from its cache, the first load of every catalogue id, LocalData reads from the cache, and a
// generated table read again after a reset (the text it read before, or a changed one).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/LocalData.h"
#include "core/resource/GeneratedTable.h"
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

struct BenchRow {
  int m_Id = 0;
  std::string name;
  std::string kind;
  static BenchRow fromTableRow(const core::TableRow& row) {
    return {std::stoi(std::string(row.get("m_Id"))), std::string(row.get("name")), std::string(row.get("kind"))};
  }
};

std::string benchTableText(int rows, const std::string& tag) {
  std::string text = "header\n  m_sheet1:\n";
  for (int i = 1; i <= rows; ++i) {
    text += "  - m_Id: " + std::to_string(i) + "\n    name: row" + std::to_string(i) + tag + "\n    kind: plain\n";
  }
  return text;
}

// Arg 0: every read after a reset meets the text read before; 1: the text changes each time, so each read parses.
void GeneratedTableReadAfterReset(benchmark::State& state) {
  const bool changes = state.range(0) != 0;
  const std::string texts[] = {benchTableText(500, ""), benchTableText(500, "b")};
  std::size_t next = 0;
  core::GeneratedTable<BenchRow> table(
      "bench", core::TableForm::Sheets,
      {[&](std::string_view) -> std::optional<std::string> { return texts[next]; }, nullptr, nullptr});
  table.GetInfoById(1);
  for (auto _ : state) {
    if (changes) next ^= 1;
    table.reset();
    benchmark::DoNotOptimize(table.GetInfoById(1));
  }
}
BENCHMARK(GeneratedTableReadAfterReset)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
