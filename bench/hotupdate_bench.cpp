// The hot updater's own work at start: reading the bundle list and checking cached bundles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/LocalData.h"
#include "core/hotupdate/BundleCache.h"
#include "core/hotupdate/HotUpdateResource.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/World.h"

namespace {

void ReadBundleListLines(benchmark::State& state) {
  std::vector<std::string> lines;
  // For i = 0 the line reads {{id = bundle_0},{md5 = ...},{size = 1000}}, the digest being that of
  // the text "0". The lines are built ahead of the loop, so only the parsing is timed.
  for (int i = 0; i < state.range(0); ++i)
    lines.push_back("{{id = bundle_" + std::to_string(i) + "},{md5 = " + crypto::md5Hex(std::to_string(i)) +
                    "},{size = " + std::to_string(1000 + i) + "}}");
  for (auto _ : state) {
    for (const std::string& line : lines) benchmark::DoNotOptimize(HotUpdateResource::FromListLine(line, 1 << 30));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::reset();
}
BENCHMARK(ReadBundleListLines)->Arg(1000);

void CheckCachedBundle(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "match3-hotupdate-bench.bin";
  const std::string content(static_cast<std::size_t>(state.range(0)), 'x');
  // The unnamed stream closes at the end of this statement, which flushes the content before
  // fileMatches opens the file.
  std::ofstream(file, std::ios::binary) << content;
  // Size and digest both describe the bytes just written, so the loop times the matching case.
  const std::string md5 = crypto::md5Hex(content);
  for (auto _ : state) benchmark::DoNotOptimize(fileMatches(file, state.range(0), md5));
  state.SetBytesProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(file);
}
// The sizes are 65,536 and 4,194,304 bytes.
BENCHMARK(CheckCachedBundle)->Arg(64 << 10)->Arg(4 << 20);

}  // namespace
