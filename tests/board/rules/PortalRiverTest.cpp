/*
 * Checks where portals and rivers would send pieces by reading the moves they return. The portal
 * tests share one pair, set up both as pieces on the board and as entries in the registries, and
 * then vary what stands on the entrance and the exit. The river test needs no board, because
 * riverMoves works from the registries alone.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/rules/PortalRiver.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::BoardModel;
using board::Cell;

// A portal pair of group 1: entrance at (1,1), exit at (5,4), all cells of the first six rows tiled.
class PortalTest : public DrawnBoardTest {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
  OccupantState* entrance = nullptr;
  OccupantState* exit = nullptr;

  void SetUp() override {
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 6; ++y) model.setTile({x, y}, board::FloorTile{});
    entrance = put(ID_TRANSFERGATE, {1, 1}, GRID_ALTOP);
    entrance->m_ngongneng = 1;
    exit = put(ID_TRANSFERGATE, {5, 4}, GRID_ALTOP);
    exit->m_ngongneng = 2;
    entrance->gridGroupId = exit->gridGroupId = 1;
    // Both dictionaries go from group id to cell. Tests clear one of them to take an end out of
    // the group while its piece stays on the board.
    model.registries.PortalInDic[1] = {1, 1};
    model.registries.PortalOutDic[1] = {5, 4};
    // Row 0 above the entrance and beside it is closed, so only a piece standing on the entrance feeds
    // the exit.
    for (int x : {0, 1, 2}) put(14, {x, 0}, GRID_CENTER);
  }
};

TEST_F(PortalTest, PieceOnTheEntranceGoesToTheExit) {
  put(2, {1, 1}, GRID_CENTER);
  // Asking from either end gives the same move, so a caller need not know which half it holds.
  for (const OccupantState* portal : {entrance, exit}) {
    std::optional<board::PortalMove> move = board::portalMove(model, *portal);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->entrance, (Cell{1, 1}));
    EXPECT_EQ(move->exit, (Cell{5, 4}));
  }
  put(3, {5, 4}, GRID_CENTER);
  EXPECT_FALSE(board::portalMove(model, *entrance)) << "the exit is full";
}

TEST_F(PortalTest, ExitIsLeftToItsPortalWhileTheEntranceFeedsIt) {
  // One feed serves all the checks below, so its answer has to follow the model as pieces and
  // registries change.
  const board::PortalFeed feed = board::portalFeed();
  EXPECT_FALSE(board::portalMove(model, *exit)) << "nothing on the entrance";
  EXPECT_TRUE(board::checkIsCanSupplement(model, {5, 4}, feed)) << "a dry entrance never blocks the exit";
  put(2, {1, 1}, GRID_CENTER);
  EXPECT_FALSE(board::checkIsCanSupplement(model, {5, 4}, feed));
  model.registries.PortalInDic.clear();
  EXPECT_TRUE(board::checkIsCanSupplement(model, {5, 4}, feed)) << "a group without entrance";
  EXPECT_FALSE(board::portalMove(model, *exit));
}

TEST_F(PortalTest, GroupWithoutExitMovesNothing) {
  put(2, {1, 1}, GRID_CENTER);
  model.registries.PortalOutDic.clear();
  EXPECT_FALSE(board::portalMove(model, *entrance));
}

TEST(RiverMoves, ContentsShiftOnePlaceDownTheSortOrderAndTheFirstJumpsToTheLast) {
  board::BoardRegistries registries;
  // Sort ids 1, 2, 3 on cells (0,0), (1,0), (2,0); a second group of one cell.
  registries.DicRiver[4] = {{1, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}};
  registries.DicRiver[2] = {{1, {7, 7}}};
  registries.riverGroupOrder = {4, 2};
  using Move = std::pair<Cell, Cell>;
  // Each pair is source, then destination. Group 4 comes before group 2 because riverGroupOrder
  // says so, and a river of one cell moves onto itself.
  EXPECT_EQ(board::riverMoves(registries),
            (std::vector<Move>{{{2, 0}, {1, 0}}, {{1, 0}, {0, 0}}, {{0, 0}, {2, 0}}, {{7, 7}, {7, 7}}}));
  EXPECT_TRUE(board::riverMoves({}).empty());
}

}  // namespace
