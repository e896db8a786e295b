#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "sdk/net/ParamMaker.h"

// A signed query as the profile push builds it: every common parameter, a few own keys and a body of form
// fields, on the in-memory SDK storage (no preference store open).
static void ParamMakerMake(benchmark::State& state) {
  engine::reset();
  const ParamMap own{{"cmd", "push"},
                     {"fields", "ic,bindKivuId,KivuId,regTime,Head,Name,Lv"},
                     {"fill_friends", "1"},
                     {"bind", "1"},
                     {"ranks", ""}};
  const ParamMap body{{"Name", "小明 的 猫"}, {"Head", "https://files.quorbis.example/head/12.png"},
                      {"Lv", "37"},           {"balance", "1250"},
                      {"diamond", "300"},     {"gold", "52000"},
                      {"KivuId", "k-000123"}};
  for (auto _ : state) {
    ParamMakerRet ret = ParamMaker::make(own, &body);
    benchmark::DoNotOptimize(ret.urlParam.data());
  }
  engine::reset();
}
BENCHMARK(ParamMakerMake)->Name("ParamMaker.make");

static void ParamMakerQueryText(benchmark::State& state) {
  ParamMap map;
  for (int i = 0; i < 43; ++i) map.emplace("key" + std::to_string(i), "value " + std::to_string(i) + " 中");
  for (auto _ : state) benchmark::DoNotOptimize(ParamMaker::makeUrlParamString(map).size());
}
BENCHMARK(ParamMakerQueryText)->Name("ParamMaker.makeUrlParamString");
