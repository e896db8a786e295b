// Preference store: 10,000 writes, then 10,000 reads, in one database file under /tmp.
#include "platform/store/PrefStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The loops and the item counts both use it, so the reported rate is per key, not per pass.
constexpr int kKeys = 10000;

struct BenchFolder {
  BenchFolder() {
    // mkdtemp replaces the trailing X characters in place, so the pattern has to be a writable
    // string, and it holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "match3-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
  }
  ~BenchFolder() {
    // With an error code remove_all reports a failure instead of throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

std::vector<std::string> makeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("ZR_DAILY_KEY_" + std::to_string(i));
  return keys;
}

void writes(benchmark::State& state, bool syncEveryWrite) {
  // Declared before the store so that it is destroyed after it: the store's handle goes first,
  // then the folder under it.
  BenchFolder folder;
  store::PrefStore::Options options;
  options.syncEveryWrite = syncEveryWrite;
  auto prefs = store::PrefStore::open(folder.path / store::kPrefStoreFileName, options);
  auto keys = makeKeys();
  std::int64_t round = 0;
  for (auto _ : state) {
    // The value is the pass number, 0 in the first pass and 1 in the second, so a later pass never
    // rewrites the value a key already holds.
    for (const auto& key : keys) prefs->setInt(key, round);
    ++round;
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_TenThousandWrites(benchmark::State& state) {
  writes(state, false);
}
void BM_TenThousandWritesFlushedEach(benchmark::State& state) {
  writes(state, true);
}

void BM_TenThousandReads(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = store::PrefStore::open(folder.path / store::kPrefStoreFileName);
  auto keys = makeKeys();
  // Filled outside the timed loop: each read finds a stored 1, and a pass sums to 10,000.
  for (const auto& key : keys) prefs->setInt(key, 1);
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& key : keys) sum += prefs->getInt(key);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_Save(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = store::PrefStore::open(folder.path / store::kPrefStoreFileName);
  int i = 0;
  for (auto _ : state) {
    prefs->setInt("S_USER_LV", ++i);
    prefs->save();
  }
}

}  // namespace

BENCHMARK(BM_TenThousandWrites)->Unit(benchmark::kMillisecond);
// One fixed pass; otherwise the library chooses how often to repeat the 10,000 writes, each with
// the sync option on.
BENCHMARK(BM_TenThousandWritesFlushedEach)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TenThousandReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
