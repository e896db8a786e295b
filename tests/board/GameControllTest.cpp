/*
 * Plays real levels in a headless scene and checks that the board's data and its scene objects
 * stay in step. The model holds the data entries and the board returns the matching gridControll
 * views; tests compare the two after starting a level, replacing it, moving pieces or destroying
 * them. Time passes only through engine::stepFrame, and a destroyed object is gone once a frame
 * has run, so checks for removal follow a step. The moving and clearing counters are read through
 * static GameControll calls and must return to zero even when a piece dies early.
 */
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/GameScene.h"

namespace {

using board::Cell;

// A headless game scene with the board's scene references, playing the shipped levels.
class GameControllScene : public ::testing::Test {
 protected:
  // The assets member is constructed before this body runs, so the real tables are in place when
  // the scene is created. The fixed seed makes the random start pieces repeatable.
  GameControllScene() {
    engine::reset();
    engine::random::seed(5);
    boardtest::GameScene scene = boardtest::createGameScene();
    board = scene.board;
    layers = scene.layers;
  }
  // This body runs before the members are destroyed, so the engine is reset while the assets are
  // still served.
  ~GameControllScene() override { engine::reset(); }

  // Counts the direct children of the layer objects, so it finds objects that have no entry on the
  // board as well.
  int occupantObjects() {
    int count = 0;
    for (engine::SceneObject* layer : layers) count += static_cast<int>(layer->transform().childCount());
    return count;
  }

  boardtest::ScopedRealAssets assets;
  std::vector<engine::SceneObject*> layers;
  // Set from the created scene; the fixture does not delete it.
  GameControll* board = nullptr;
};

TEST_F(GameControllScene, StartLevelBuildsTheBoardAsSceneObjects) {
  ASSERT_EQ(GameControll::instance(), board);
  ASSERT_TRUE(board->StartLevel(13));
  EXPECT_EQ(board->m_state, STATE_GAME);
  EXPECT_EQ(board->moveStep, 26);
  EXPECT_EQ(board->starScoreList, (std::vector<int>{2500, 5000, 7500}));
  ASSERT_EQ(board->goals.size(), 2u);
  EXPECT_EQ(board->goals[0].id, 60);
  EXPECT_EQ(board->goals[1].count, 5);
  EXPECT_TRUE(board->parentTran->activeSelf());

  int entries = 0;
  for (int layer = 0; layer < kGridLayerCount; ++layer)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        gridControll* view = board->getMapGridData({x, y}, layer);
        // The view is fetched before this test and may be null for a cell without an entry, so it
        // is used only after the skip.
        if (!board->model().getMapGridData({x, y}, layer)) continue;
        ++entries;
        ASSERT_NE(view, nullptr) << x << "," << y << " layer " << layer;
        EXPECT_EQ(view->object().name(), "GridPrefab(Clone)-(" + std::to_string(x) + ", " + std::to_string(y) + ")");
        EXPECT_EQ(&view->transform().parent()->object(), layers[static_cast<std::size_t>(layer)]);
      }
  // The loop proves that each entry has a view; equal totals prove the reverse, that no extra
  // object hangs under a layer.
  EXPECT_EQ(occupantObjects(), entries);
  // One cell can hold entries in several layers at once: here the first goal's id 60 and another
  // entry, 66, share (2, 2).
  EXPECT_EQ(board->getMapGridData({2, 2}, GRID_ALBUTTOM)->info().m_Id, 60);
  EXPECT_EQ(board->getMapGridData({2, 2}, GRID_BUTTOM)->info().m_Id, 66);

  int tiles = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (GridImage_Di* tile = board->getGridFrame({x, y})) {
        ++tiles;
        EXPECT_EQ(tile->m_pos, (Cell{x, y}));
        EXPECT_EQ(tile->frames(), board->model().getGridFrame({x, y})->frames);
      }
  EXPECT_EQ(tiles, 81 - 4) << "level 13 starts with four untiled cells";
  EXPECT_EQ(board->getGridFrame({0, 8}), nullptr);
}

TEST_F(GameControllScene, ReplacingTheLevelDestroysTheOldObjects) {
  ASSERT_TRUE(board->StartLevel(1));
  // A handle turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<gridControll> old = board->getMapGridData({0, 0}, GRID_CENTER);
  ASSERT_TRUE(old);
  ASSERT_TRUE(board->StartLevel(8));
  // The built board, before its first frame lets gravity fill the gap at (4, 6).
  EXPECT_EQ(board->getMapGridData({4, 6}, GRID_CENTER), nullptr);
  engine::stepFrame(1.0f / 60);
  EXPECT_FALSE(old) << "the first board's objects are gone after the frame";
  EXPECT_NE(board->getMapGridData({0, 0}, GRID_CENTER), nullptr) << "and the new board's entries stay";
  EXPECT_EQ(board->getMapGridData({4, 0}, GRID_CENTER)->info().m_Id, -2);
}

TEST_F(GameControllScene, AnOccupantDestroyedEarlyLeavesNoStaleEntryAndNoHeldCounter) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({3, 3}, GRID_CENTER);
  ASSERT_NE(piece, nullptr);
  // Takes one unit of the clearing counter, which the early destruction has to give back;
  // otherwise the board would look busy for good.
  piece->setElementCount();
  EXPECT_EQ(GameControll::GameClearningCount(), 1);
  engine::destroy(piece->object());
  engine::stepFrame(1.0f / 60);
  // Both sides are checked, since the view and the data entry are looked up separately.
  EXPECT_EQ(board->getMapGridData({3, 3}, GRID_CENTER), nullptr);
  EXPECT_EQ(board->model().getMapGridData({3, 3}, GRID_CENTER), nullptr);
  EXPECT_EQ(GameControll::GameClearningCount(), 0);
}

TEST_F(GameControllScene, TerrainMovesItsObjectAndGoesAtTheEdge) {
  ASSERT_TRUE(board->StartLevel(13));
  engine::Handle<gridControll> terrain = board->getMapGridData({0, 7}, GRID_ALTOP);
  ASSERT_TRUE(terrain);
  // Rows count downwards from 0 to 8, so the terrain moves from row 7 into the last row, which had
  // no tile at the start.
  board->CreateTerrain({0, 7});
  EXPECT_NE(board->getGridFrame({0, 8}), nullptr) << "the board grew a tile";
  EXPECT_EQ(board->getMapGridData({0, 8}, GRID_CENTER), nullptr);
  EXPECT_EQ(board->model().getMapGridData({0, 8}, GRID_ALTOP), nullptr) << "its entry is cleared at the edge";
  engine::stepFrame(1.0f / 60);
  EXPECT_FALSE(terrain) << "and its object is gone";
}

TEST_F(GameControllScene, LevelsWithoutDataOrRowsStartNothing) {
  engine::LogCapture log;
  // The only row sends level 1 to data id 77, for which no table is served. That gives both
  // failures: a row without data, and a level number past the end of the list.
  boardtest::ScopedAssets none({{"level", boardtest::tableText({{{{"m_Id", "1"}, {"cid", "77"}, {"itid", "0"}}}})}});
  EXPECT_FALSE(board->redLevel(77));
  EXPECT_FALSE(board->StartLevel(1));
  EXPECT_FALSE(board->StartLevel(5)) << "a one-row list has no row past it, and the search ends";
  EXPECT_EQ(board->m_state, STATE_LVL);
  EXPECT_TRUE(log.contains("关卡ID77没有数据"));
}

TEST(GameControllPositions, CellCentresInBoardUnits) {
  // Cells are 70 units wide with the first centre at 35, and y grows upwards while rows grow
  // downwards: x = 35 + 70 * 3 = 245 and y = 595 + 70 = 665 for (3, -1), one row above the board.
  EXPECT_EQ(GameControll::getPositionByPoint(0, 0, 0), (engine::Vec3{35, 595, 0}));
  EXPECT_EQ(GameControll::getPositionByPoint(3, -1, 0), (engine::Vec3{245, 665, 0}));
}

}  // namespace

namespace {

TEST_F(GameControllScene, RepairedStartPiecesKeepTheirObjects) {
  for (int level = 1; level <= 15; ++level) {
    ASSERT_TRUE(board->StartLevel(level));
    for (int layer = 0; layer < kGridLayerCount; ++layer)
      for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
          if (board->model().getMapGridData({x, y}, layer)) {
            ASSERT_NE(board->getMapGridData({x, y}, layer), nullptr) << "level " << level << " " << x << "," << y;
          }
    // Runs a frame so that the objects of this level are settled before the next start replaces
    // them.
    engine::stepFrame(1.0f / 60);
  }
}

}  // namespace

#include "board/data/ConfigSpeed.h"

namespace {

// Frames until the piece stops moving (at most limit).
int framesUntilLanded(gridControll& piece, int limit = 600) {
  // A piece at rest gives 0. The limit turns a move that never ends into a failed frame check
  // instead of an endless loop.
  int frames = 0;
  while (piece.isMoving() && frames < limit) {
    engine::stepFrame(1.0f / 60);
    ++frames;
  }
  return frames;
}

TEST_F(GameControllScene, AFallTakesItsStepTimePerCellAndGivesTheCounterBack) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({4, 0}, GRID_CENTER);
  ASSERT_NE(piece, nullptr);
  // The path lists the cells to pass in order without the starting cell, so four entries mean four
  // steps.
  piece->doMoveByList({{4, 1}, {4, 2}, {4, 3}, {4, 4}});
  EXPECT_EQ(piece->info().m_pos, (Cell{4, 4})) << "the cell is the target from the start";
  EXPECT_EQ(GameControll::GameMovingCount(), 1);
  piece->doMoveToPosition({4, 5});
  EXPECT_EQ(piece->info().m_pos, (Cell{4, 4})) << "a move while moving is refused";

  // With a step time of 0.1 s, for example, four cells take 24 frames, and 23 to 26 are accepted.
  // The margin absorbs rounding and the frame on which the move starts or ends.
  float expected = 4 * ConfigSpeed::i()->dropOneGridTime * 60;  // frames
  int frames = framesUntilLanded(*piece);
  EXPECT_GE(frames, static_cast<int>(expected) - 1);
  EXPECT_LE(frames, static_cast<int>(expected) + 2);
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
  EXPECT_EQ(piece->transform().localPosition(), GameControll::getPositionByPoint(4, 4, 0));
}

TEST_F(GameControllScene, AZeroStepTimeArrivesOnTheNextStep) {
  // The speeds are served before the level starts: forgetting the tables later would leave the occupants
  // with catalogue rows that are gone.
  std::map<std::string, std::string> texts{{"ConfigSpeed", R"({"dropOneGridTime": 0})"}};
  // The scoped assets stand in for the real ones, so the tables the level needs are copied while
  // the real ones are still served; the copy must come before the next line.
  for (const char* id : {"level", "level1", "elimateGrid"}) texts[id] = board::loadBoardText(id).value_or("");
  boardtest::ScopedAssets speeds(std::move(texts));
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({2, 0}, GRID_CENTER);
  ASSERT_NE(piece, nullptr);
  piece->doMoveByList({{2, 1}, {2, 2}});
  // Two cells at zero time still need one frame, because arrival is handled in a step and not
  // inside doMoveByList.
  EXPECT_EQ(framesUntilLanded(*piece), 1);
  EXPECT_EQ(piece->transform().localPosition(), GameControll::getPositionByPoint(2, 2, 0));
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
}

TEST_F(GameControllScene, AMovingPieceDestroyedMidwayGivesItsUnitBack) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({6, 0}, GRID_CENTER);
  ASSERT_NE(piece, nullptr);
  piece->doMoveToPosition({6, 3});
  engine::stepFrame(1.0f / 60);
  // The move is still under way here, so the zero below comes from the destruction and not from a
  // landing.
  EXPECT_EQ(GameControll::GameMovingCount(), 1);
  engine::destroy(piece->object());
  engine::stepFrame(1.0f / 60);
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
}

}  // namespace

namespace {

TEST_F(GameControllScene, OccupantQueriesReadTheirCell) {
  struct Case {
    int level;
    Cell cell;
    // Expected results of CheckCanClick, CheckTopStopElimate and isCanCheckElimate, in this order.
    // They vary independently: a piece that cannot be clicked may still take part in a match.
    bool canClick, topStops, canCheck;
  };
  const Case cases[] = {
      {5, {1, 4}, false, false, true},  // a chained piece still matches but cannot be picked
      {3, {2, 2}, false, true, false},  // a frozen piece neither matches nor is picked
      {1, {0, 0}, true, false, true},
      {7, {4, 4}, true, false, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(board->StartLevel(c.level));
    gridControll* piece = board->getMapGridData(c.cell, GRID_CENTER);
    ASSERT_NE(piece, nullptr) << c.level;
    EXPECT_EQ(piece->CheckCanClick(), c.canClick) << c.level;
    EXPECT_EQ(piece->CheckTopStopElimate(), c.topStops) << c.level;
    EXPECT_EQ(piece->isCanCheckElimate(), c.canCheck) << c.level;
    // Level 7 is the one case whose cell lies on meadow, so the level number serves as the
    // expected value.
    EXPECT_EQ(piece->isMEADOW(), c.level == 7) << c.level;
    engine::stepFrame(1.0f / 60);
  }
}

}  // namespace
