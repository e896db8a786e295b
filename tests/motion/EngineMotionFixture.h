#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/MotionAssets.h"

namespace motion {

// A fresh engine and tween runner for each test, with the motion assets read from the test data; the
// shipped asset folder comes back afterwards.
class EngineMotionFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    resetEngineTweens();
    setMotionAssetRoot(MOTION_TEST_DATA);
  }
  void TearDown() override {
    resetEngineTweens();
    engine::reset();
    setMotionAssetRoot(MATCH3_ASSETS_DIR);
  }
};

}  // namespace motion
