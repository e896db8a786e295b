#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/data/LocalData.h"
#include "core/data/SharedPrefStore.h"
#include "core/data/Tool.h"
#include "core/data/UserUtility.h"

// A real preference store in a fresh temporary folder, with the core data caches emptied before
// and after each test. reopen() is what a new run of the program sees.
class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("match3-coredata-" + std::to_string(seed()));
    forgetMemory();
    ASSERT_TRUE(core::openSharedPrefStore(folder));
  }
  void TearDown() override {
    core::closeSharedPrefStore();
    forgetMemory();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void reopen() {
    core::closeSharedPrefStore();
    forgetMemory();
    ASSERT_TRUE(core::openSharedPrefStore(folder));
  }

  static void forgetMemory() {
    LocalData::ClearMemory();
    UserUtility::resetForTest();
    Tool::resetForTest();
  }

  std::filesystem::path folder;
};
