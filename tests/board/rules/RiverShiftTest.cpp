/*
 * Follows a river shift through its two phases. beginRiverShift turns the moves into carries and
 * emptyings and raises the busy counter, while the board entries stay as they were; finishing the
 * carries and emptyings then writes the new entries. The tests finish the two lists in either
 * order, since the outcome must not depend on it. The fixture resets the engine before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "board/model/BusyCounters.h"
#include "board/rules/PortalRiver.h"
#include "board/rules/RiverShift.h"
#include "platform/engine/World.h"

namespace {

using board::BoardModel;
using board::Cell;

// A river of three cells along row 0, sort order (0,0), (1,0), (2,0): colour 1 and ice at (0,0), colour 2
// at (1,0), colour 3 at (2,0).
class RiverShiftTest : public ::testing::Test {
 protected:
  BoardModel model;

  void SetUp() override {
    engine::reset();
    model.registries.DicRiver[1] = {{1, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}};
    put(1, {0, 0}, GRID_CENTER);
    put(20, {0, 0}, GRID_BUTTOM);
    put(2, {1, 0}, GRID_CENTER);
    put(3, {2, 0}, GRID_CENTER);
  }
  void TearDown() override { engine::reset(); }

  OccupantState* put(int id, Cell cell, int layer) {
    auto o = std::make_shared<OccupantState>();
    o->m_Id = id;
    // Position and layer are stored in the piece as well as in the model, so they are set to match
    // before it is placed.
    o->m_pos = cell;
    o->gridLayer = layer;
    model.setMapGridData(o, cell, layer);
    return o.get();
  }
  int idAt(Cell cell, int layer) const {
    const OccupantState* o = model.getMapGridData(cell, layer);
    return o ? o->m_Id : 0;
  }
};

TEST_F(RiverShiftTest, EveryLayerMovesOnePlaceAndTheFirstGoesToTheLast) {
  board::RiverShift shift = board::beginRiverShift(model, board::riverMoves(model.registries));
  // The count of 4 matches the three pieces and the ice.
  EXPECT_EQ(BusyCounters::boomCount, 4) << "gravity waits while the shift runs";
  EXPECT_EQ(idAt({1, 0}, GRID_CENTER), 2) << "entries change only when the carries finish";
  for (const auto& carry : shift.carries) EXPECT_TRUE(carry.occupant->willBeClearn);

  // The carries form a ring, so one may land on a cell whose old occupant has yet to arrive
  // elsewhere. Nothing is lost, because each carry holds its own occupant.
  for (const auto& carry : shift.carries) board::finishCarry(model, carry);
  for (const auto& emptying : shift.emptyings) board::finishEmptying(model, emptying);

  EXPECT_EQ(idAt({0, 0}, GRID_CENTER), 2);
  EXPECT_EQ(idAt({1, 0}, GRID_CENTER), 3);
  EXPECT_EQ(idAt({2, 0}, GRID_CENTER), 1);
  EXPECT_EQ(idAt({2, 0}, GRID_BUTTOM), 20) << "the ice travels with its cell's contents";
  EXPECT_EQ(idAt({0, 0}, GRID_BUTTOM), 0) << "nothing came there on that layer";
  EXPECT_EQ(model.getMapGridData({2, 0}, GRID_CENTER)->m_pos, (Cell{2, 0}));
  EXPECT_FALSE(model.getMapGridData({2, 0}, GRID_CENTER)->willBeClearn);
  EXPECT_EQ(BusyCounters::boomCount, 0);
}

TEST_F(RiverShiftTest, EmptyingKeepsAPieceThatCameThereSince) {
  board::RiverShift shift = board::beginRiverShift(model, board::riverMoves(model.registries));
  for (const auto& carry : shift.carries) board::finishCarry(model, carry);
  // (1,0) had no ice to pass on to (0,0); a cover placed on (0,0) meanwhile must survive the emptying.
  put(18, {0, 0}, GRID_TOP);
  // This piece has the same cell and layer as the pending emptying, which therefore has to tell it
  // from the ice that left.
  OccupantState* landed = put(21, {0, 0}, GRID_BUTTOM);
  for (const auto& emptying : shift.emptyings) board::finishEmptying(model, emptying);
  EXPECT_EQ(model.getMapGridData({0, 0}, GRID_BUTTOM), landed);
  EXPECT_EQ(idAt({0, 0}, GRID_TOP), 18);
}

TEST_F(RiverShiftTest, EmptyingBeforeTheCarriesFinishStillMovesEverything) {
  board::RiverShift shift = board::beginRiverShift(model, board::riverMoves(model.registries));
  // Emptying (0,0) first takes the ice off its old cell, yet its carry must still bring it to
  // (2,0).
  for (const auto& emptying : shift.emptyings) board::finishEmptying(model, emptying);
  for (const auto& carry : shift.carries) board::finishCarry(model, carry);
  EXPECT_EQ(idAt({2, 0}, GRID_BUTTOM), 20);
  EXPECT_EQ(idAt({0, 0}, GRID_BUTTOM), 0);
  EXPECT_EQ(idAt({0, 0}, GRID_CENTER), 2);
}

}  // namespace
