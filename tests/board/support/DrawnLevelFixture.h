#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/board/support/BoardDrawing.h"
#include "tests/board/support/BoardHarness.h"

namespace boardtest {

// A running level on the harness whose board a test then draws; hints wait long enough not to interfere.
class DrawnLevelTest : public ::testing::Test {
 protected:
  explicit DrawnLevelTest(std::uint64_t seed) : game(seed) {}

  void SetUp() override {
    ASSERT_TRUE(game.board->StartLevel(2));
    game.board->tipTime = game.board->tipTimeLoop = 1000;
  }
  void drawBoard(const std::vector<std::string>& rows) {
    game.board->initBylevelId(mapOf(rows));
    game.trace.clear();
  }

  BoardHarness game;
};

}  // namespace boardtest
