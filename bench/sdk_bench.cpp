#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/World.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/events/EventMgr.h"

namespace {

// One send reaching 100 registered handlers (each adds to a counter).
void BM_EventMgrSendTo100Handlers(benchmark::State& state) {
  engine::reset();
  EventMgr& bus = EventMgr::ins();
  int owner = 0;
  long calls = 0;
  for (int i = 0; i < 100; ++i)
    bus.register_(EVENT_KEY::UPDATE_RED_BALANCE,
                  EventHandler::keyed("h" + std::to_string(i), [&calls](const EventParam*) { ++calls; }), &owner);
  const EventParam param{1, {}, {}};
  for (auto _ : state) bus.send(EVENT_KEY::UPDATE_RED_BALANCE, &param);
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * 100);
  engine::reset();
}
BENCHMARK(BM_EventMgrSendTo100Handlers);

// The per-frame drain of an empty main-thread queue: one flag read.
void BM_DrainEmptyQueue(benchmark::State& state) {
  engine::reset();
  for (auto _ : state) QuorbisSDK::DrainUpdateQueue();
}
BENCHMARK(BM_DrainEmptyQueue);

// Queuing and draining a batch of 100 callbacks.
void BM_QueueAndDrain100(benchmark::State& state) {
  engine::reset();
  long calls = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) QuorbisSDK::ExecuteInUpdate([&calls] { ++calls; });
    QuorbisSDK::DrainUpdateQueue();
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_QueueAndDrain100);

}  // namespace
