#include <gtest/gtest.h>

#include "board/cells/gridControll.h"
#include "platform/engine/World.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using board::Cell;

// Settled: every counter is 0, nothing pending, no cell is still waiting for a piece that will come, and no
// piece that fell is still waiting for its match check (the next frame's), and the move's rules have run.
bool settled(const boardtest::BoardHarness& game) {
  return game.quiet() && game.board->borderIsClearnComplete() && game.board->dropGridList.empty() &&
         !game.board->hadMove;
}

// Steps until the board stays settled across a whole frame (pieces a river or a fall has just put down are
// checked for matches in the frame after); false when maxFrames ran out.
bool settle(boardtest::BoardHarness& game, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    const bool before = settled(game);
    game.step();
    if (before && settled(game)) return true;
  }
  return false;
}

int entries(GameControll& board) {
  int count = 0;
  for (int layer = 0; layer < kGridLayerCount; ++layer)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) count += board.model().entry({x, y}, layer) ? 1 : 0;
  return count;
}

int objects(const boardtest::BoardHarness& game) {
  int count = 0;
  for (engine::SceneObject* layer : game.layers) count += static_cast<int>(layer->transform().childCount());
  return count;
}

// On every shipped level, a hole of plain uncovered pieces in the middle of the board (as a clear leaves it)
// is filled again through the level's own spawners, portals and gaps until the board has settled, and then
// once more after a river shift; no piece is lost from the board or left without its object.
TEST(ShippedLevelsRefill, AHoleInTheMiddleFillsAgainOnEveryLevel) {
  for (int level = 1; level <= 60; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    boardtest::BoardHarness game(static_cast<std::uint64_t>(level));
    ASSERT_TRUE(game.board->StartLevel(level));
    game.board->isTarget = true;  // no hint and no reshuffle while the board waits
    ASSERT_TRUE(settle(game, 1200));
    for (int x = 2; x <= 6; ++x)
      for (int y = 2; y <= 6; ++y)
        if (gridControll* piece = game.board->getMapGridData({x, y}, GRID_CENTER);
            piece && piece->isIdBaseGrid() && piece->isNormal() && !game.board->getMapGridData({x, y}, GRID_TOP)) {
          game.board->model().setMapGridData(nullptr, {x, y}, GRID_CENTER);
          engine::destroy(piece->object());
        }
    game.board->hadMove = true;
    game.step();
    ASSERT_TRUE(settle(game, 3600)) << game.dump();
    game.board->moveRiver();
    ASSERT_TRUE(settle(game, 3600)) << game.dump();
    game.step(40);  // objects of cleared pieces go a little after their data
    EXPECT_EQ(objects(game), entries(*game.board)) << game.dump();
  }
}

}  // namespace
