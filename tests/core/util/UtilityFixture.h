#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/UtilityEnv.h"

// Captures both logs of the utility libraries and puts their environment back afterwards.
class UtilityFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    utilityEnv().logError = [this](std::string_view text) { errors.emplace_back(text); };
    utilityEnv().debugLog = [this](std::string_view text) { debugLines.emplace_back(text); };
  }
  void TearDown() override { engine::reset(); }

  std::vector<std::string> errors;
  std::vector<std::string> debugLines;
};
