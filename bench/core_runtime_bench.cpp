// The frame scheduler's walk and the event dispatcher, at the sizes a busy level reaches.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "core/data/SharedPrefStore.h"
#include "core/events/DispathMethod.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefStore.h"

namespace {

class Target : public engine::Component {
 public:
  void tick() { ++calls; }
  void hear(std::any) { ++calls; }
  long calls = 0;
};

struct Scene {
  DelayFunction* scheduler = nullptr;
  std::vector<Target*> targets;

  explicit Scene(int count) {
    engine::reset();
    scheduler = &engine::createObject("DelayFunction").addComponent<DelayFunction>();
    for (int i = 0; i < count; ++i) targets.push_back(&engine::createObject("Piece").addComponent<Target>());
    engine::stepFrame(1.0f / 60.0f);
  }
  ~Scene() { engine::reset(); }
};

// One walk over n per-frame movers and n timed loops, as the board's pieces and labels register them.
void BM_SchedulerWalk(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (Target* t : scene.targets) {
    DelayFunction::Static_RunFunctionLoopUpdate(DelayFunction::VoidDelegate::bind(*t, &Target::tick), &t->object(), -1);
    DelayFunction::Static_RunFunctionLoop(DelayFunction::VoidDelegate::bind(*t, &Target::tick), &t->object(), 0.5f,
                                          0.0f);
  }
  for (auto _ : state) scene.scheduler->update();
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SchedulerWalk)->Arg(16)->Arg(81)->Arg(400);

// Registering an equal callback again: the replace path that movers take every time they restart.
void BM_SchedulerReplace(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  std::vector<DelayFunction::VoidDelegate> keys;
  for (Target* t : scene.targets) keys.push_back(DelayFunction::VoidDelegate::bind(*t, &Target::tick));
  for (std::size_t i = 0; i < keys.size(); ++i)
    DelayFunction::Static_RunFunctionLoopUpdate(keys[i], &scene.targets[i]->object(), 3);
  std::size_t next = 0;
  for (auto _ : state) {
    DelayFunction::Static_RunFunctionLoopUpdate(keys[next], &scene.targets[next]->object(), 3);
    next = (next + 1) % keys.size();
  }
}
BENCHMARK(BM_SchedulerReplace)->Arg(81);

// One dispatch to n handlers of one command.
void BM_Dispatch(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (Target* t : scene.targets)
    DispathMethod::registerEvent2("TargetEventGroup", "TargetHear",
                                  DispathMethod::MethodDelgate::bind(*t, &Target::hear));
  const std::any argument = 3;
  for (auto _ : state) DispathMethod::dispathEvent("TargetHear", argument);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Dispatch)->Arg(1)->Arg(16)->Arg(81);

// What a headless play pays for its preferences: an in-memory store opened, a few values set, and the store
// closed again by the reset that ends the play.
void BM_InMemoryPrefStorePerPlay(benchmark::State& state) {
  engine::reset();
  for (auto _ : state) {
    core::openSharedPrefStoreInMemory();
    store::PrefStore* prefs = core::sharedPrefStore();
    prefs->setInt("S_USER_LV", 3);
    prefs->setString("LocalKeyUserId", "player-7");
    benchmark::DoNotOptimize(prefs->getInt("S_USER_LV"));
    engine::reset();
  }
}
BENCHMARK(BM_InMemoryPrefStorePerPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
