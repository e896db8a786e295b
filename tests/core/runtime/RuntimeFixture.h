#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

// A clean engine around every test, stepped at 60 frames a second.
class RuntimeTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }

  static void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::stepFrame(dt);
  }
  // Steps frames of dt until at least this much unscaled time has passed.
  static void runFor(float seconds, float dt = kFrame) {
    const double until = engine::time::unscaledTime() + seconds - 1e-6;
    while (engine::time::unscaledTime() < until) engine::stepFrame(dt);
  }

  // Outlives the components that write to it: TearDown's reset runs their destroy hooks.
  std::vector<std::string> journal;
};
