/*
 * Gives scheduler tests a scene with a DelayFunction component and an owner object whose Probe
 * records each callback it receives. The delegate helpers bind to that probe, and a test then
 * reads its counters and lists.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/schedule/DelayFunction.h"
#include "tests/core/runtime/RuntimeFixture.h"

// The callbacks' target: counts what it receives and can run an extra step from inside a call.
class Probe : public engine::Component {
 public:
  // Count and frame are stored before onTick runs, so the extra step already sees this call. The
  // check is needed because calling an empty std::function throws.
  void tick() {
    ++ticks;
    tickFrames.push_back(engine::time::frameCount());
    if (onTick) onTick();
  }
  void done() { ++dones; }
  void index(int i) { indices.push_back(i); }
  void value(float v) { values.push_back(v); }
  // any_cast throws std::bad_any_cast unless the payload holds exactly an int.
  void parameter(std::any p) { parameters.push_back(std::any_cast<int>(p)); }

  int ticks = 0;
  int dones = 0;
  std::vector<std::int64_t> tickFrames;
  std::vector<int> indices;
  std::vector<float> values;
  std::vector<int> parameters;
  std::function<void()> onTick;
};

// A scheduler in the scene and one owner object carrying the probe.
class SchedulerTest : public RuntimeTest {
 protected:
  using VoidDelegate = DelayFunction::VoidDelegate;
  using IntDelegate = DelayFunction::IntDelegate;
  using FloatDelegate = DelayFunction::FloatDelegate;

  void SetUp() override {
    RuntimeTest::SetUp();
    engine::createObject("DelayFunction").addComponent<DelayFunction>();
    owner = &engine::createObject("Owner");
    probe = &owner->addComponent<Probe>();
  }

  // These helpers dereference probe, so they need SetUp to have run and the owner to be still
  // alive.
  VoidDelegate tick() const { return VoidDelegate::bind(*probe, &Probe::tick); }
  VoidDelegate done() const { return VoidDelegate::bind(*probe, &Probe::done); }
  IntDelegate index() const { return IntDelegate::bind(*probe, &Probe::index); }
  FloatDelegate value() const { return FloatDelegate::bind(*probe, &Probe::value); }

  engine::SceneObject* owner = nullptr;
  Probe* probe = nullptr;
};
