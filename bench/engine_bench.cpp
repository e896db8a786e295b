#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace {

// A typical per-frame component: turns its object a little each frame.
class Spinner : public engine::Component {
 public:
  void update() override {
    transform().setLocalRotation(transform().localRotation() + speed * engine::time::deltaTime());
  }
  float speed = 90;
};

// A frame of a scene of 10,000 objects, each with one updating component.
void BM_FrameWith10000UpdatingObjects(benchmark::State& state) {
  engine::reset();
  for (int i = 0; i < 10000; ++i) engine::createObject("spinner").addComponent<Spinner>();
  engine::stepFrame(1.0f / 60);  // the first frame runs every start()
  for (auto _ : state) engine::stepFrame(1.0f / 60);
  engine::reset();
}
BENCHMARK(BM_FrameWith10000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// A panel-like template: a root, seven groups of six children, one component per object with two fields, one of
// which points at another object of the template.
nlohmann::json fiftyObjectTemplate() {
  using nlohmann::json;
  json root = {{"name", "Panel"},
               {"components", json::array({{{"type", "bench.Spinner"}, {"fields", {{"speed", 1}}}}})}};
  json groups = json::array();
  for (int g = 0; g < 7; ++g) {
    json children = json::array();
    for (int c = 0; c < 6; ++c)
      children.push_back({{"name", "Item" + std::to_string(c)},
                          {"position", {c * 10, g * 10}},
                          {"components", json::array({{{"type", "bench.Spinner"},
                                                       {"fields", {{"speed", c}, {"target", "Group0/Item0"}}}}})}});
    groups.push_back({{"name", "Group" + std::to_string(g)},
                      {"components", json::array({{{"type", "bench.Spinner"}}})},
                      {"children", children}});
  }
  root["children"] = groups;
  return root;  // 1 + 7 + 42 = 50 objects
}

class Pointing : public Spinner {
 public:
  engine::Handle<engine::SceneObject> target;
};

void BM_CreateAndDestroy50ObjectTemplate(benchmark::State& state) {
  engine::reset();
  engine::registerComponentType<Pointing>("bench.Spinner", [](Pointing& p, const engine::TemplateFields& f) {
    p.speed = f.get("speed", 0.0f);
    p.target = f.object("target");
  });
  engine::registerTemplate("bench/Panel", fiftyObjectTemplate());
  for (auto _ : state) {
    engine::SceneObject* panel = engine::instantiate("bench/Panel");
    benchmark::DoNotOptimize(panel);
    engine::destroyImmediate(*panel);
  }
  engine::reset();
}
BENCHMARK(BM_CreateAndDestroy50ObjectTemplate)->Unit(benchmark::kMicrosecond);

// A component whose routine goes on every frame, as a moving piece's does, with a timed call that keeps itself
// pending beside it.
class Pulser : public engine::Component {
 public:
  void start() override {
    startRoutine(everyFrame());
    rearm();
  }
  engine::Routine everyFrame() {
    for (;;) {
      ++frames;
      co_await engine::nextFrame();
    }
  }
  void rearm() { callAfterSeconds(0.25f, engine::Callback<>::bind(*this, &Pulser::rearm), &object()); }
  int frames = 0;
};

// A frame of 1,000 objects, each with a routine resumed every frame and a timed call waiting: the routine walk
// resumes the first and passes over the second, but for the frames in which a wait's time has come.
void BM_FrameWith1000Routines(benchmark::State& state) {
  engine::reset();
  for (int i = 0; i < 1000; ++i) engine::createObject("pulser").addComponent<Pulser>();
  engine::stepFrame(1.0f / 60);  // the first frame runs every start()
  for (auto _ : state) engine::stepFrame(1.0f / 60);
  engine::reset();
}
BENCHMARK(BM_FrameWith1000Routines)->Unit(benchmark::kMicrosecond);

// Weak handle lookup, the cost every later layer pays to reach an object again.
void BM_HandleLookup(benchmark::State& state) {
  engine::reset();
  engine::Handle<engine::SceneObject> h = &engine::createObject("target");
  for (auto _ : state) benchmark::DoNotOptimize(h.get());
  engine::reset();
}
BENCHMARK(BM_HandleLookup);

}  // namespace
