#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Log.h"
#include "tests/fakes/TempFolder.h"

namespace sdktest {

// The SDK's test ground: a clean engine, the real preference store in a temporary data folder, the test
// settings, and the log captured. reopenStore() is what a new run of the program sees of the store.
class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void reopenStore();
  // Runs frames of 1/60 s.
  static void frames(int count);

  fakes::TempFolder folder;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace sdktest
