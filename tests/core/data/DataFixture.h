#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/data/LocalData.h"
#include "core/data/SharedPrefStore.h"
#include "core/data/Tool.h"
#include "core/data/UserUtility.h"
#include "platform/engine/World.h"

// A real preference store in a fresh temporary folder, with the engine and every cache cleared
// before and after each test. reopen() is what a new run of the program sees.
class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("match3-coredata-" + std::to_string(seed()));
    engine::reset();
    ASSERT_TRUE(core::openSharedPrefStore(folder));
  }
  void TearDown() override {
    engine::reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A new run of the program: the engine and every cache are cleared, the store is opened again.
  void reopen() {
    engine::reset();
    ASSERT_TRUE(core::openSharedPrefStore(folder));
  }

  std::filesystem::path folder;
};
