#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/MotionComponents.h"
#include "platform/motion/Sequence.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenRunner.h"

namespace {

// One frame of the tween phase with `range(0)` looping tweens running, each writing a float
// through a getter and setter as a transform binding would.
void BM_AdvanceConcurrentTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count, 0.0f);
  motion::TweenRunner runner;
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &values[i];
    auto t = motion::makeTween<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 100.0f,
                                      0.5 + 0.001 * static_cast<double>(i % 500));
    runner.play(std::move(t)).setLoops(motion::kInfiniteLoops, motion::LoopType::Yoyo).setEase(motion::Ease::OutBack);
  }
  for (auto _ : state) {
    runner.advance(1.0 / 60.0, 1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_AdvanceConcurrentTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same load as sequences of three tweens and a callback, which is what panels run.
void BM_AdvanceConcurrentSequences(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count, 0.0f);
  int calls = 0;
  motion::TweenRunner runner;
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &values[i];
    auto get = [v] { return *v; };
    auto set = [v](const float& x) { *v = x; };
    auto seq = std::make_unique<motion::Sequence>();
    seq->append(motion::makeTween<float>(get, set, 1.2f, 0.2))
        .append(motion::makeTween<float>(get, set, 1.0f, 0.1))
        .appendCallback([&calls] { ++calls; })
        .append(motion::makeTween<float>(get, set, 0.0f, 0.3));
    runner.play(std::move(seq)).setLoops(motion::kInfiniteLoops);
  }
  for (auto _ : state) {
    runner.advance(1.0 / 60.0, 1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_AdvanceConcurrentSequences)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A whole engine frame with `range(0)` objects, each moved and scaled by an endless tween held by
// weak handle: the cost a screen full of pulsing pieces puts on the frame.
void BM_EngineFrameWithTransformTweens(benchmark::State& state) {
  engine::reset();
  motion::resetEngineTweens();
  for (int i = 0; i < state.range(0); ++i) {
    engine::SceneObject& object = engine::createObject("piece");
    std::unique_ptr<motion::Motion> tween;
    if (i % 2) {
      tween = motion::moveLocal(object, {70.0f, 35.0f, 0.0f}, 0.4);
    } else {
      tween = motion::scale(object, 1.2f, 0.4);
    }
    motion::play(std::move(tween)).setLoops(motion::kInfiniteLoops, motion::LoopType::Yoyo);
  }
  for (auto _ : state) engine::stepFrame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  motion::resetEngineTweens();
  engine::reset();
}
BENCHMARK(BM_EngineFrameWithTransformTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A whole engine frame with `range(0)` pieces that each carry a clip, of which five start a
// quarter-second pulse each frame (about seventy play at once): a board full of pieces that
// mostly sit still.
void BM_EngineFrameWithMostlyIdleClips(benchmark::State& state) {
  engine::reset();
  motion::resetEngineTweens();
  motion::ClipData pulse;
  pulse.name = "pulse";
  pulse.length = 0.25f;
  pulse.scale = motion::Curve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.25f, 1.2f, 0.0f, 0.0f}});
  std::vector<motion::ClipComponent*> clips;
  for (int i = 0; i < state.range(0); ++i) {
    auto& clip = engine::createObject("piece").addComponent<motion::ClipComponent>();
    clip.addClip(pulse, "pulse");
    clips.push_back(&clip);
  }
  engine::stepFrame(1.0f / 60.0f);
  std::size_t next = 0;
  for (auto _ : state) {
    for (int k = 0; k < 5; ++k) {
      clips[next]->play("pulse");
      next = (next + 1) % clips.size();
    }
    engine::stepFrame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::reset();
}
BENCHMARK(BM_EngineFrameWithMostlyIdleClips)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
