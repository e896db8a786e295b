/*
 * Uses the hammer, the cross, the third tool and the bomb tool on drawn boards and checks what
 * happens to the pieces and what gets reported. A test draws its board, calls use(), reads flags
 * and trace before any frame has run, and then, where the effect needs time, steps until the board
 * is quiet and looks again. Pieces that should vanish are followed by pointer and not by cell,
 * because a refilled cell holds a different piece.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "board/rules/BoosterRules.h"
#include "tests/board/support/DrawnLevelFixture.h"

namespace {

using board::Cell;

class BoosterTest : public boardtest::DrawnLevelTest {
 protected:
  BoosterTest() : DrawnLevelTest(5) {}
  // The touch input arms the booster, calls it, then disarms it.
  void use(Cell cell, board::ITEM_TYPE type) {
    game.board->isUserSkill = true;
    game.board->itemType = type;
    game.board->userItem(cell, type);
    game.board->isUserSkill = false;
    game.board->itemType = board::ITEM_NONE;
  }
  std::shared_ptr<OccupantState> entry(Cell cell) { return game.board->model().entry(cell, GRID_CENTER); }
  // Whether the piece still stands on some cell of the board.
  bool onBoard(const std::weak_ptr<OccupantState>& piece) {
    // An expired pointer locks to null, and the test of p then rejects every cell. Without that
    // test an empty cell would compare equal to a piece that is already destroyed.
    std::shared_ptr<OccupantState> p = piece.lock();
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (p && entry({x, y}) == p) return true;
    return false;
  }
};

// A board of four colours without a line and with one move at the bottom right, so that no reshuffle
// follows a use.
std::vector<std::string> oneMoveBoard() {
  std::vector<std::string> rows = boardtest::noMoveBoard();
  rows[7][8] = '1';
  // The one move swaps (8, 7) with (8, 8): the 1 from row 7 comes down next to the 1s at x = 6 and
  // 7 and completes a line of three in row 8.
  rows[8] = "121212112";
  return rows;
}

// The same with a row special of colour 1 at (4, 4).
std::vector<std::string> boardWithSpecial() {
  std::vector<std::string> rows = oneMoveBoard();
  rows[4][4] = 'H';
  return rows;
}

TEST_F(BoosterTest, HammerClearsThePieceAtTheHitAndIsReported) {
  drawBoard(oneMoveBoard());
  std::weak_ptr<OccupantState> hit = entry({2, 2});
  use({2, 2}, board::ITEM_CHUIZI);
  EXPECT_TRUE(hit.lock()->willBeClearn) << "reserved at once";
  EXPECT_EQ(GameControll::GameClearningCount(), 1) << "the board is busy until the hit";
  EXPECT_EQ(game.trace.matching("event refreshItemState"), (std::vector<std::string>{"event refreshItemState 1"}));
  // 24 frames for 0.4 s at 60 frames a second, plus two to spare, so the hit has landed when the
  // sound is looked for.
  game.step(int(0.4f * 60) + 2);
  EXPECT_TRUE(game.trace.contains("sound 锤子音效"));
  ASSERT_TRUE(game.runUntilQuiet());
  EXPECT_FALSE(onBoard(hit)) << "the hammered piece is gone";
}

TEST_F(BoosterTest, HammerOnASpecialFiresIt) {
  drawBoard(boardWithSpecial());
  // The nine pieces are noted before the use, since new ones may stand in the row by the time the
  // board is quiet.
  std::vector<std::weak_ptr<OccupantState>> row;
  for (int x = 0; x < 9; ++x) row.push_back(entry({x, 4}));
  use({4, 4}, board::ITEM_CHUIZI);
  ASSERT_TRUE(game.runUntilQuiet());
  for (int x = 0; x < 9; ++x) EXPECT_FALSE(onBoard(row[std::size_t(x)])) << "the special's row, cell " << x;
}

TEST_F(BoosterTest, CrossOnACornerTakesItsRowAndColumn) {
  drawBoard(oneMoveBoard());
  use({0, 0}, board::ITEM_HLINE);
  EXPECT_TRUE(game.trace.contains("sound sound_rake"));
  EXPECT_EQ(game.trace.matching("event refreshItemState"), (std::vector<std::string>{"event refreshItemState 2"}));
  // Read before any frame runs, so the whole cross has to be marked within the call itself. Row 0
  // and column 0 share (0, 0), which the set keeps once: 9 + 9 - 1 = 17 cells.
  std::set<std::pair<int, int>> taken, expected;
  for (int i = 0; i < 9; ++i) expected.insert({i, 0}), expected.insert({0, i});
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (auto piece = entry({x, y}); piece && (piece->willBeClearn || piece->isClearning)) taken.insert({x, y});
  EXPECT_EQ(taken, expected);
  EXPECT_TRUE(game.trace.matching("score").empty()) << "a booster earns no special-use score";
  EXPECT_TRUE(game.runUntilQuiet());
}

TEST_F(BoosterTest, TheThirdToolChangesNothingAndSpendsNothing) {
  drawBoard(boardtest::noMoveBoard());
  std::string before = game.dump();
  use({3, 3}, board::ITEM_VLINE);
  EXPECT_TRUE(game.trace.contains("sound sound_basket"));
  EXPECT_TRUE(game.trace.matching("event refreshItemState").empty());
  // The sound shows that the tool did run; the equal dump and the absent event show that it had no
  // effect and no cost.
  EXPECT_EQ(game.dump(), before);
  EXPECT_FALSE(entry({3, 3})->willBeClearn);
}

TEST_F(BoosterTest, BombToolReshufflesTheBoard) {
  drawBoard(boardtest::noMoveBoard());
  use({3, 3}, board::ITEM_BOOM);
  // The call only begins the reshuffle, so its state is visible here, before the first frame.
  EXPECT_EQ(game.board->m_state, STATE_REFRESHGRID);
  EXPECT_TRUE(game.board->isRefresh);
  EXPECT_EQ(game.trace.matching("event refreshItemState"), (std::vector<std::string>{"event refreshItemState 4"}));
  EXPECT_TRUE(game.runUntilQuiet());
}

TEST_F(BoosterTest, BombToolOnABoardThatCannotBeDealtLosesAsTheReshuffleDoes) {
  drawBoard({"12", "SS"});
  use({0, 0}, board::ITEM_BOOM);
  EXPECT_TRUE(game.board->isOver);
  EXPECT_FALSE(game.board->isRefresh);
}

TEST_F(BoosterTest, HammerOnAnElementThatSpecialsCannotTakeLeavesItButIsSpent) {
  drawBoard(oneMoveBoard());
  std::shared_ptr<OccupantState> piece = entry({2, 2});
  // Works on a copy of the row, because clearing the flag through piece->row would change it for
  // whatever else points to that row.
  elimateGridInfo unbreakable = *piece->row;
  unbreakable.skillElimate = false;
  piece->row = &unbreakable;
  use({2, 2}, board::ITEM_CHUIZI);
  ASSERT_TRUE(game.runUntilQuiet());
  // Compares pointers, so a new piece of the same colour in this cell would not pass.
  EXPECT_EQ(entry({2, 2}), piece);
  EXPECT_FALSE(piece->willBeClearn) << "released again";
  EXPECT_EQ(game.trace.matching("event refreshItemState").size(), 1u);
}

}  // namespace
