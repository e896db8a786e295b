/*
 * Drives a small board through touches and follows a swap from the press to the cleared cells.
 * Once the swap helper has sent both touches, the model, the counters and the sounds already show
 * the decision; settle then runs frames until the pieces have arrived and the clearing is done.
 * Nothing refills the board, so a cell that held a piece and is null after settle was cleared.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/events/GameEvents.h"
#include "tests/board/support/SwapBoardFixture.h"

namespace {

using board::Cell;

TEST_F(SwapBoardTest, ASwapWithoutAMatchGoesOverAndBack) {
  draw({"123", "456"});
  // Kept as pointers, so the checks prove that the same objects come back and not just pieces of
  // the same colour.
  gridControll* a = centre({0, 0});
  gridControll* b = centre({1, 0});
  swap({0, 0}, {1, 0});
  EXPECT_EQ(centre({0, 0}), a) << "the board model is swapped back at once";
  EXPECT_GT(BusyCounters::movingCount, 0) << "while the pieces travel over and back";
  EXPECT_TRUE(played("SoundError"));
  EXPECT_FALSE(played("SoundPlayerMove"));
  settle();
  EXPECT_EQ(centre({0, 0}), a);
  EXPECT_EQ(centre({1, 0}), b);
  // A refused swap costs no move and starts no combo.
  EXPECT_EQ(board->moveStep, 10);
  EXPECT_EQ(board->comboNum, 0);
  EXPECT_TRUE(a->isNormal()) << "both pieces are released when the swap-back ends";
  EXPECT_TRUE(b->isNormal());
  EXPECT_EQ(a->transform().localPosition(), GameControll::getPositionByPoint(0, 0, 0));
  EXPECT_EQ(b->transform().localPosition(), GameControll::getPositionByPoint(1, 0, 0));
  expectQuiet();
}

TEST_F(SwapBoardTest, AMatchMadeOnlyByTheSecondPieceClearsItsLine) {
  // The 1 at x = 3 comes left and completes 1 1 1 at x = 0 to 2.
  draw({"1121", "3456"});
  gridControll* moved = centre({2, 0});  // the 2: it moves right and matches nothing
  swap({2, 0}, {3, 0});
  EXPECT_TRUE(played("SoundPlayerMove"));
  EXPECT_FALSE(played("SoundError"));
  settle();
  for (int x = 0; x < 3; ++x) EXPECT_EQ(centre({x, 0}), nullptr) << x;
  EXPECT_EQ(centre({3, 0}), moved);
  EXPECT_TRUE(moved->isNormal()) << "the first piece is released at the resolution";
  EXPECT_EQ(board->comboNum, 1);
  for (int x = 0; x < 4; ++x) EXPECT_NE(centre({x, 1}), nullptr) << "the row below is untouched";
  expectQuiet();
}

TEST_F(SwapBoardTest, TouchesThatPickNothingSwapNothing) {
  struct Case {
    const char* name;
    Cell press, drag;
  };
  const Case cases[] = {
      {"not neighbours", {0, 0}, {2, 0}},
      {"diagonal", {0, 0}, {1, 1}},
      {"press on an empty cell", {3, 0}, {2, 0}},
      {"drag onto an empty cell", {2, 0}, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw({"112.", "331."});
    // Null in the case that presses an empty cell, which must then still be empty at the end.
    gridControll* pressed = centre(c.press);
    board->setClickGrid(true, touchAt(c.press), false, false);
    board->setClickGrid(false, touchAt(c.drag), false, false);
    settle();
    EXPECT_EQ(centre(c.press), pressed);
    // The log is not cleared between cases, so a sound from an earlier case would fail here too.
    EXPECT_TRUE(sounds.played.empty());
    expectQuiet();
  }
}

TEST_F(SwapBoardTest, NoInputWhileTheBoardRefusesIt) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*set)(GameControll&);
  };
  const Case cases[] = {
      {"no moves left", [](GameControll& g) { g.moveStep = 0; }},
      {"level decided", [](GameControll& g) { g.isOver = true; }},
      {"reshuffling", [](GameControll& g) { g.isRefresh = true; }},
      {"reshuffle state", [](GameControll& g) { g.m_state = STATE_REFRESHGRID; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases change the same board, so whatever the one before has set is undone first.
    board->moveStep = 10;
    board->isOver = board->isRefresh = false;
    board->m_state = STATE_LVL;
    draw({"1121", "3456"});
    // Without this state the swap would clear the top row, as 1 1 1 lines up at x = 0 to 2. A row
    // left whole therefore shows that the input was refused.
    c.set(*board);
    swap({2, 0}, {3, 0});
    settle();
    EXPECT_NE(centre({0, 0}), nullptr);
    EXPECT_EQ(centreId({2, 0}), 2);
    // A refused press must not leave a pick behind that a later drag could complete.
    EXPECT_FALSE(board->firstClick);
  }
}

TEST_F(SwapBoardTest, AFirstPickStaysForALaterDragOntoAnotherNeighbour) {
  draw({"1121", "3416"});
  // The pick is made once, here. The first drag ends two rows away and leaves it in place; the
  // second reaches a real neighbour and swaps without a new press.
  board->setClickGrid(true, touchAt({2, 0}), false, false);
  board->setClickGrid(false, touchAt({2, 2}), false, false);  // not a neighbour: nothing
  EXPECT_TRUE(board->firstClick);
  board->setClickGrid(false, touchAt({3, 0}), false, false);
  settle();
  for (int x = 0; x < 3; ++x) EXPECT_EQ(centre({x, 0}), nullptr) << x;
  expectQuiet();
}

}  // namespace

namespace {

using board::Cell;

// Keys of coloured specials: thousands digit 1 a horizontal line, 2 a vertical line, 3 a bomb.
TEST_F(SwapBoardTest, ARainbowSwappedWithAPlainPieceTakesItsColour) {
  draw({"R2.", "1.1", "3.1"});
  swap({0, 0}, {0, 1});
  EXPECT_TRUE(played("SoundPlayerMove"));
  EXPECT_FALSE(played("SoundError"));
  settle();
  // The 1s do not stand three in a line before or after the swap, so it is their colour that takes
  // them. The 2 and the 3 have to stay.
  for (Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{2, 1}, Cell{2, 2}})
    EXPECT_EQ(centre(cell), nullptr) << cell.x << "," << cell.y;
  EXPECT_EQ(centreId({1, 0}), 2);
  EXPECT_EQ(centreId({0, 2}), 3);
  expectQuiet();
}

TEST_F(SwapBoardTest, ARainbowSwappedWithAPlainElementThatCannotMatchIsRefused) {
  // Element 8 can be clicked but is no colour piece.
  draw({"R8"});
  gridControll* rainbow = centre({0, 0});
  gridControll* element = centre({1, 0});
  ASSERT_NE(element, nullptr);
  // These preconditions rule out a refusal for another reason, such as an element that cannot be
  // clicked at all.
  ASSERT_TRUE(element->CheckCanClick());
  ASSERT_FALSE(element->isBaseGrid());
  swap({0, 0}, {1, 0});
  EXPECT_TRUE(played("SoundError"));
  settle();
  EXPECT_EQ(centre({0, 0}), rainbow);
  EXPECT_EQ(centre({1, 0}), element);
  EXPECT_TRUE(rainbow->isNormal());
  EXPECT_TRUE(element->isNormal());
  EXPECT_EQ(board->moveStep, 10);
  expectQuiet();
}

TEST_F(SwapBoardTest, TwoLineSpecialsSwappedMoveOnlyTheFirstOntoTheSecond) {
  draw({"HV", "23", "45"});
  gridControll* first = centre({0, 0});
  gridControll* second = centre({1, 0});
  const engine::Vec3 secondStart = second->transform().localPosition();
  swap({0, 0}, {1, 0});
  // Sampled two frames into the travel, because the direction and depth of the flight can no
  // longer be seen once it has ended.
  engine::stepFrame(1.0f / 60);
  engine::stepFrame(1.0f / 60);
  EXPECT_EQ(second->transform().localPosition(), secondStart) << "the second piece does not tween";
  EXPECT_GT(first->transform().localPosition().x, GameControll::getPositionByPoint(0, 0, 0).x);
  EXPECT_LT(first->transform().localPosition().z, 0) << "the first piece flies in front";
  settle();
  expectQuiet();
}

TEST_F(SwapBoardTest, ASpecialBesideOneEqualPieceDoesNotMakeTheSwapValid) {
  draw({"H21", "345"});
  gridControll* special = centre({0, 0});
  // The exchange puts the special next to the single 1, which makes two in a row, one short of a
  // match.
  swap({0, 0}, {1, 0});
  EXPECT_TRUE(played("SoundError"));
  EXPECT_TRUE(special->GetWillBeClearn()) << "the special stays claimed while it travels";
  settle();
  EXPECT_EQ(centre({0, 0}), special);
  EXPECT_TRUE(special->isNormal()) << "released when the swap-back ends";
  // It comes back as a line special, neither fired nor turned into a plain piece.
  EXPECT_EQ(special->info().sKILL, SKILL_HLINE);
  expectQuiet();
}

TEST_F(SwapBoardTest, ASpecialSwappedIntoALineFiresWhenTheLineClears) {
  // The vertical line (colour 1) moves down into the row 1 1 and completes it; clearing it fires its column.
  draw({"v2.", "211", "3..", "4..", "5.."});
  swap({0, 0}, {0, 1});
  settle();
  // {0, 0} now holds the 2 that came up in the swap. It goes because the fired column covers it,
  // while the equal 2 at {1, 0} stands outside.
  for (Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{1, 1}, Cell{2, 1}, Cell{0, 2}, Cell{0, 3}, Cell{0, 4}})
    EXPECT_EQ(centre(cell), nullptr) << cell.x << "," << cell.y;
  EXPECT_EQ(centreId({1, 0}), 2) << "the line takes only its own column";
  expectQuiet();
}

}  // namespace

namespace {

// The level-1 tutorial hides its guide when the first valid exchange is made, whatever kind it is.
TEST_F(SwapBoardTest, OnlyAValidExchangeReachesTheGuideListener) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from, to;
    bool hides;
  };
  const Case cases[] = {
      {"a swap that lines up three", {"1121", "3456"}, {2, 0}, {3, 0}, true},
      {"two line specials", {"HV", "23", "45"}, {0, 0}, {1, 0}, true},
      {"a swap without a match", {"123", "456"}, {0, 0}, {1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // draw touches just the cells its rows name. Without this step the four-column board of the
    // first case would leave pieces beside the two-column board of the second.
    clearBoard();
    int hidden = 0;
    // The handler refers to the counter of this round of the loop, so it has to be removed before
    // the round ends; otherwise a later event would write to a variable that is gone.
    DispathMethod::registerEvent(std::string(GameEvents::CanvasGuideHide),
                                 DispathMethod::MethodDelgate::keyed("guide", [&hidden](std::any) { ++hidden; }));
    draw(c.rows);
    swap(c.from, c.to);
    settle();
    EXPECT_EQ(hidden, c.hides ? 1 : 0);
    DispathMethod::removeEvent(std::string(GameEvents::CanvasGuideHide));
  }
}

}  // namespace
