/*
 * Checks which centre pieces clear themselves, asking the landing rule and the per-frame rule
 * about the same stack. Each case builds one cell from a piece, an optional cover and an optional
 * trigger above that, with catalogue rows made by hand so that their flags are known.
 */
#include <gtest/gtest.h>

#include "board/rules/SelfClear.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;

elimateGridInfo rowOf(int id, int autoElimate, bool canClick = true) {
  elimateGridInfo row = boardtest::usableRow(id);
  row.CanClick = canClick;
  row.isAutoElimate = autoElimate;
  return row;
}

class SelfClearTest : public DrawnBoardTest {
 protected:
  elimateGridInfo trophy = rowOf(ID_TROPHY, 1);
  elimateGridInfo token = rowOf(30, 1);
  elimateGridInfo colour = rowOf(1, 0);
  elimateGridInfo trigger = rowOf(75, 2);
  elimateGridInfo cover = rowOf(18, 0);
  elimateGridInfo lockedCover = rowOf(18, 0, false);
};

TEST_F(SelfClearTest, WhoClearsItself) {
  struct Case {
    const char* name;
    const elimateGridInfo* piece;
    const elimateGridInfo* overlay;  // on GRID_ALTOP
    const elimateGridInfo* top;      // on GRID_TOP
    bool busy;
    bool landed;
    bool thisFrame;
  };
  // A token needs the trigger with nothing in between. A trophy needs none, but only the per-frame
  // rule accepts it alone.
  const Case cases[] = {
      {"token under a trigger", &token, &trigger, nullptr, false, true, true},
      {"token alone", &token, nullptr, nullptr, false, false, false},
      {"trophy alone", &trophy, nullptr, nullptr, false, false, true},
      {"a cover between trigger and token", &token, &trigger, &cover, false, false, false},
      {"trophy under a cover that blocks clicks", &trophy, nullptr, &lockedCover, false, false, false},
      {"busy token under a trigger", &token, &trigger, nullptr, true, true, false},
      {"plain colour under a trigger", &colour, &trigger, nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one cell, so a cover left from the case before would change the answer.
    model.reset();
    OccupantState* piece = put(*c.piece, {3, 3}, GRID_CENTER);
    // Being busy holds back the per-frame rule but not the landing rule.
    piece->isMoveing = c.busy;
    if (c.overlay) put(*c.overlay, {3, 3}, GRID_ALTOP);
    if (c.top) put(*c.top, {3, 3}, GRID_TOP);
    EXPECT_EQ(board::landedPieceClearsItself(model, *piece), c.landed);
    EXPECT_EQ(board::clearsItselfThisFrame(model, *piece), c.thisFrame);
  }
}

}  // namespace
