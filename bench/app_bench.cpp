#include "app/CommandLine.h"

#include <benchmark/benchmark.h>

// Start-up cost of reading a typical headless command line.
static void BM_ParseCommandLine(benchmark::State& state) {
  const std::vector<std::string> args = {"--headless", "--frames", "600", "--seed", "7"};
  for (auto _ : state) benchmark::DoNotOptimize(app::parseCommandLine(args));
}
BENCHMARK(BM_ParseCommandLine);
