#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

// A clean engine with a scheduler object around every test, stepped at 60 frames a second.
class ScreensTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  static void frames(int n, float dt = kFrame);
  // Steps frames of dt until at least this much unscaled time has passed.
  static void runFor(float seconds, float dt = kFrame);
};
