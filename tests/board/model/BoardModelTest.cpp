#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <utility>

#include "board/model/BoardModel.h"
#include "board/model/BusyCounters.h"
#include "platform/engine/World.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::BoardModel;
using board::Cell;

std::unique_ptr<OccupantState> piece(int id) {
  auto o = std::make_unique<OccupantState>();
  o->m_Id = id;
  return o;
}

TEST(BoardModel, ReadsOffTheBoardAreEmptyAndWritesThereAreRefused) {
  BoardModel model;
  model.setMapGridData(piece(1), {0, 0}, GRID_CENTER);
  EXPECT_NE(model.getMapGridData({0, 0}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({9, 0}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({0, -1}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({0, 0}, 8), nullptr);
  EXPECT_EQ(model.getMapGridData({0, 0}, -1), nullptr);
  EXPECT_EQ(model.getArrountGrid({0, 0}, GRID_UP, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getArrountGrid({0, 0}, GRID_DEFAULE, GRID_CENTER)->m_Id, 1) << "an unknown direction reads the cell";
  std::shared_ptr<OccupantState> refused = model.setMapGridData(piece(2), {-1, 4}, GRID_CENTER);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->m_Id, 2);
  EXPECT_EQ(model.getGridFrame({12, 3}), nullptr);
}

TEST(BoardModel, SwapsOnTheCentreAndOnAnyLayer) {
  BoardModel model;
  model.setMapGridData(piece(1), {1, 1}, GRID_CENTER);
  model.reverSetGrid({1, 1}, {1, 2});
  EXPECT_EQ(model.getMapGridData({1, 1}, GRID_CENTER)->m_Id, 1) << "one empty cell: nothing moves";
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER), nullptr);

  model.reverSetGridWithNull({1, 1}, {1, 2}, GRID_CENTER);
  EXPECT_EQ(model.getMapGridData({1, 1}, GRID_CENTER), nullptr);
  ASSERT_NE(model.getMapGridData({1, 2}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER)->m_pos, (Cell{1, 2}));

  model.setMapGridData(piece(3), {2, 2}, GRID_CENTER);
  model.reverSetGrid({1, 2}, {2, 2});
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER)->m_Id, 3);
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER)->m_pos, (Cell{1, 2}));
  EXPECT_EQ(model.getMapGridData({2, 2}, GRID_CENTER)->m_pos, (Cell{2, 2}));
}

// The gravity sweep trusts a cell's remembered answer while its note stays: every kind of change of the cell
// or of a cell it can fall into must clear it, and a change elsewhere must not. The beside bits of its
// note go as well with a change of a cell beside it, and the column-beside bits with a change in the columns
// beside it at its row or above.
TEST(BoardModel, FallNoteOfACellClearsWithTheThreeCellsBelowIt) {
  const Cell watched{4, 4};
  enum Change { SetOnTop, Take, SwapWithLeft, DropTile, TileFrames, Touch };
  struct Case {
    const char* name;
    Change change;
    Cell at;
    bool clears;
    bool clearsBeside = false;
    bool clearsColumnBeside = false;
  };
  const Case cases[] = {
      {"a piece set on the cell", SetOnTop, {4, 4}, true},
      {"a piece taken from below", Take, {4, 5}, true},
      {"a swap into the lower left", SwapWithLeft, {3, 5}, true},
      {"a tile taken on the lower right", DropTile, {5, 5}, true},
      {"a tile's frames below", TileFrames, {4, 5}, true},
      {"a row changed in place", Touch, {4, 4}, true},
      {"a piece two rows below", Take, {4, 6}, false},
      {"a piece beside", Take, {5, 4}, false, true, true},
      {"a piece above", Take, {4, 3}, false},
      {"a piece above the left side", Take, {3, 0}, false, false, true},
      {"a tile above the right side", DropTile, {5, 2}, false, false, true},
      {"a piece below the right diagonal", Take, {5, 6}, false},
      {"a piece two columns away", Take, {6, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardModel model;
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        model.setTile({x, y}, board::FloorTile{});
        model.setMapGridData(piece(1), {x, y}, GRID_CENTER);
      }
    const std::uint8_t kept = 0x01, beside = 0x10, columnBeside = 0x40;
    static_assert((beside & BoardModel::kBesideBits) == beside && (kept & BoardModel::kBesideBits) == 0);
    static_assert((beside & BoardModel::kColumnBesideBits) == 0);
    static_assert((columnBeside & BoardModel::kColumnBesideBits) == columnBeside);
    model.setFallNote(BoardModel::indexOf(watched), kept | beside | columnBeside);
    switch (c.change) {
      case SetOnTop:
        model.setMapGridData(piece(1), c.at, GRID_TOP);
        break;
      case Take:
        model.setMapGridData(nullptr, c.at, GRID_CENTER);
        break;
      case SwapWithLeft:
        model.reverSetGridWithNull({c.at.x - 1, c.at.y}, c.at, GRID_CENTER);
        break;
      case DropTile:
        model.setTile(c.at, std::nullopt);
        break;
      case TileFrames:
        model.tileAt(c.at);
        break;
      case Touch:
        model.touch(c.at);
        break;
    }
    const int note = c.clears ? 0 : kept | (c.clearsBeside ? 0 : beside) | (c.clearsColumnBeside ? 0 : columnBeside);
    EXPECT_EQ(model.fallNote(BoardModel::indexOf(watched)), note) << "the note after the change";
  }
  BoardModel model;
  model.setFallNote(BoardModel::indexOf(watched), 0x51);
  model.reset();
  EXPECT_EQ(model.fallNote(BoardModel::indexOf(watched)), 0) << "a reset clears every note";
}

// The frame's self-clear check passes over a board whose centre holds no self-clearing piece: the model's
// count of them must follow every store, swap, removal and row changed in place of the centre, and nothing
// on the other layers.
TEST(BoardModel, CountsTheSelfClearingCentres) {
  elimateGridInfo plain, clearing, overlay;
  clearing.isAutoElimate = 1;
  overlay.isAutoElimate = 2;  // a trigger over a piece, not a piece that clears itself
  auto occupant = [](const elimateGridInfo& row) {
    auto o = std::make_unique<OccupantState>();
    o->row = &row;
    return o;
  };
  BoardModel model;
  OccupantState* rekeyed = nullptr;
  struct Step {
    const char* name;
    std::function<void()> change;
    int count;
  };
  const Step steps[] = {
      {"a self-clearing piece stored",
       [&] {
         model.setMapGridData(occupant(clearing), {1, 1}, GRID_CENTER);
       },
       1},
      {"one on another layer",
       [&] {
         model.setMapGridData(occupant(clearing), {2, 2}, GRID_TOP);
       },
       1},
      {"an overlay trigger",
       [&] {
         model.setMapGridData(occupant(overlay), {2, 3}, GRID_CENTER);
       },
       1},
      {"a plain piece",
       [&] {
         model.setMapGridData(occupant(plain), {3, 3}, GRID_CENTER);
       },
       1},
      {"swapped with the plain piece",
       [&] {
         model.reverSetGrid({1, 1}, {3, 3});
       },
       1},
      {"taken from where it was swapped to",
       [&] {
         model.setMapGridData(nullptr, {3, 3}, GRID_CENTER);
       },
       0},
      {"swapped into an empty cell and back",
       [&] {
         model.setMapGridData(occupant(clearing), {4, 4}, GRID_CENTER);
         model.reverSetGridWithNull({4, 4}, {4, 5}, GRID_CENTER);
         model.reverSetGridWithNull({4, 5}, {4, 4}, GRID_CENTER);
       },
       1},
      {"its row changed in place",
       [&] {
         rekeyed = model.getMapGridData({4, 4}, GRID_CENTER);
         rekeyed->row = &plain;
         model.touch({4, 4});
       },
       0},
      {"and changed back",
       [&] {
         rekeyed->row = &clearing;
         model.touch({4, 4});
       },
       1},
      {"overwritten by a plain piece",
       [&] {
         model.setMapGridData(occupant(plain), {4, 4}, GRID_CENTER);
       },
       0},
      {"two more stored",
       [&] {
         model.setMapGridData(occupant(clearing), {5, 5}, GRID_CENTER);
         model.setMapGridData(occupant(clearing), {0, 8}, GRID_CENTER);
       },
       2},
      {"a reset", [&] { model.reset(); }, 0},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(model.selfClearingCentres(), step.count) << step.name;
  }
}

// The entries live in a padded layout with their owners in slots and a count per layer: after any mix of
// stores, takes and swaps (on every layer, at the edges too), each cell must still give back what was put
// there, with its cell, and a layer must read empty exactly when nothing stands on it.
TEST(BoardModel, EntriesFollowStoresAndSwapsOnEveryLayer) {
  BoardModel model;
  std::map<std::pair<int, int>, std::shared_ptr<OccupantState>> expected[kGridLayerCount];
  std::mt19937 random(5);
  auto anyCell = [&] { return Cell{int(random() % 9), int(random() % 9)}; };
  auto check = [&] {
    for (int layer = 0; layer < kGridLayerCount; ++layer) {
      bool any = false;
      for (int x = 0; x < BoardModel::kColumns; ++x)
        for (int y = 0; y < BoardModel::kRows; ++y) {
          auto it = expected[layer].find({x, y});
          const std::shared_ptr<OccupantState> want = it == expected[layer].end() ? nullptr : it->second;
          ASSERT_EQ(model.entry({x, y}, layer), want) << x << "," << y << " layer " << layer;
          ASSERT_EQ(model.getMapGridData({x, y}, layer), want.get());
          if (want) {
            EXPECT_EQ(want->m_pos, (Cell{x, y}));
          }
          any = any || want;
        }
      ASSERT_EQ(model.layerEmpty(layer), !any) << "layer " << layer;
    }
  };
  for (int round = 0; round < 600; ++round) {
    const int layer = int(random() % kGridLayerCount);
    const Cell a = anyCell(), b = anyCell();
    auto& want = expected[layer];
    switch (random() % 4) {
      case 0: {
        auto o = std::make_shared<OccupantState>();
        o->m_Id = round;
        std::shared_ptr<OccupantState> before = want.count({a.x, a.y}) ? want[{a.x, a.y}] : nullptr;
        ASSERT_EQ(model.setMapGridData(o, a, layer), before);
        want[{a.x, a.y}] = o;
        break;
      }
      case 1: {
        std::shared_ptr<OccupantState> before = want.count({a.x, a.y}) ? want[{a.x, a.y}] : nullptr;
        ASSERT_EQ(model.setMapGridData(nullptr, a, layer), before);
        want.erase({a.x, a.y});
        break;
      }
      default: {
        model.reverSetGridWithNull(a, b, layer);
        std::shared_ptr<OccupantState> atA = want.count({a.x, a.y}) ? want[{a.x, a.y}] : nullptr;
        std::shared_ptr<OccupantState> atB = want.count({b.x, b.y}) ? want[{b.x, b.y}] : nullptr;
        want.erase({a.x, a.y});
        want.erase({b.x, b.y});
        if (atB) want[{a.x, a.y}] = atB;
        if (atA) want[{b.x, b.y}] = atA;
        break;
      }
    }
    if (round % 50 == 0) check();
  }
  check();
  EXPECT_EQ(model.emptyAbove(GRID_CENTER), model.layerEmpty(GRID_TOP) && model.layerEmpty(GRID_ALTOP) &&
                                               model.layerEmpty(GRID_LAYER6) && model.layerEmpty(GRID_LAYER7) &&
                                               model.layerEmpty(GRID_LAYER8));
  model.reset();
  for (auto& layer : expected) layer.clear();
  check();
}

TEST(BoardModel, EmptyAboveALayer) {
  BoardModel model;
  EXPECT_TRUE(model.emptyAbove(GRID_ALBUTTOM));
  model.setMapGridData(std::make_shared<OccupantState>(), {8, 8}, GRID_TOP);
  EXPECT_FALSE(model.emptyAbove(GRID_CENTER));
  EXPECT_TRUE(model.emptyAbove(GRID_TOP)) << "the layer itself does not count";
  model.reverSetGridWithNull({8, 8}, {0, 0}, GRID_TOP);
  EXPECT_FALSE(model.emptyAbove(GRID_CENTER)) << "a swap keeps the occupant on its layer";
  model.setMapGridData(nullptr, {0, 0}, GRID_TOP);
  EXPECT_TRUE(model.emptyAbove(GRID_CENTER));
  EXPECT_TRUE(model.emptyAbove(GRID_LAYER8));
}

TEST(BusyCounters, NeverGoBelowZero) {
  engine::reset();
  BusyCounters::addMoving(-1);
  EXPECT_EQ(BusyCounters::movingCount, 0);
  BusyCounters::addMoving(1);
  BusyCounters::addClearning(2);
  EXPECT_FALSE(BusyCounters::isDrop());
  EXPECT_FALSE(BusyCounters::isQuiet());
  BusyCounters::addClearning(-3);
  EXPECT_EQ(BusyCounters::ClearningCount, 2) << "a delta past zero is dropped whole";
  BusyCounters::addMoving(-1);
  BusyCounters::addClearning(-2);
  EXPECT_TRUE(BusyCounters::isQuiet());
}

class LineTest : public DrawnBoardTest {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
};

TEST_F(LineTest, WouldMatchAtACell) {
  // . 1 1 .      row 0
  // 2 . 3 3      row 1: (1,1) asked
  // 2 3 3 .      row 2
  put(1, {1, 0});
  put(1, {2, 0});
  put(2, {0, 1});
  put(2, {0, 2});
  put(3, {2, 1});
  put(3, {3, 1});
  put(3, {1, 2});
  put(3, {2, 2});
  put(5, {5, 5});
  put(5, {6, 5});
  put(5, {5, 6});
  put(5, {1, 6});
  put(5, {0, 7});
  struct Case {
    Cell cell;
    int id;
    bool match;
  };
  const Case cases[] = {
      {{0, 0}, 2, true},                      // column of three with the two below
      {{3, 0}, 1, true},                      // row of three
      {{0, 0}, 1, true},                      // row with (1,0) and (2,0)
      {{3, 0}, 2, false}, {{1, 1}, 3, true},  // row with (2,1) and (3,1)
      {{1, 1}, 2, false}, {{3, 2}, 3, true},  // row with (2,2) and (1,2)
      {{6, 6}, 5, true},                      // square with (5,5), (6,5), (5,6)
      {{1, 7}, 5, false},                     // one above, one left, no diagonal
      {{1, 3}, 3, false},                     // one above, no row neighbour
      {{4, 4}, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model.checkGridIsSameBy(c.cell, c.id), c.match) << c.cell.x << "," << c.cell.y << " id " << c.id;
}

// The busy flags are read as one word: each of the four stops a piece, the flags stored beside them do not.
TEST_F(LineTest, ABusyFlagKeepsAPieceOutOfMatching) {
  struct Case {
    const char* name;
    bool OccupantState::*flag;
    bool checked;  // still true for the flood fill's test
    bool still;    // isNormal
  };
  const Case cases[] = {
      {"claimed", &OccupantState::willBeClearn, false, false},
      {"clearing", &OccupantState::isClearning, false, false},
      {"moving", &OccupantState::isMoveing, false, false},
      {"visited", &OccupantState::isChecked, false, true},
      {"fell and not landed", &OccupantState::fellUnlanded, true, true},
      {"makes a special", &OccupantState::isCreateSkill, true, true},
  };
  for (const Case& c : cases) {
    OccupantState* piece = put(1, {3, 3});
    ASSERT_TRUE(model.isCanCheckElimate(*piece));
    piece->*c.flag = true;
    EXPECT_EQ(model.isCanCheckElimate(*piece), c.checked) << c.name;
    EXPECT_EQ(piece->isNormal(), c.still) << c.name;
  }
}

// The border of the board and the cells just off it (the spawn row above): the runs stop at the edge, and a
// cell off the board still sees the pieces on it.
TEST_F(LineTest, WouldMatchAtTheEdgesAndOffTheBoard) {
  put(1, {0, 0});
  put(1, {0, 1});
  put(2, {7, 8});
  put(2, {8, 8});
  put(3, {8, 0});
  put(3, {7, 1});
  put(3, {8, 1});
  put(14, {4, 0});  // frost: its id, but no part of a line
  put(14, {5, 0});
  put(4, {2, 4});
  put(4, {2, 6});
  put(5, {4, 7});
  OccupantState* moving = put(5, {5, 7});
  put(5, {5, 8});
  moving->isMoveing = true;
  struct Case {
    const char* name;
    Cell cell;
    int id;
    bool match;
  };
  const Case cases[] = {
      {"the spawn row over a column of two", {0, -1}, 1, true},
      {"the left corner under a column of two", {0, 2}, 1, true},
      {"beside the column at the left edge", {1, 0}, 1, false},
      {"the bottom corner beside a row of two", {6, 8}, 2, true},
      {"off the right edge of a row of two", {9, 8}, 2, true},
      {"below the bottom edge", {8, 9}, 2, false},
      {"a square in the top right corner", {7, 0}, 3, true},
      {"pieces that take no part in lines", {3, 0}, 14, false},
      {"one gap between two equal pieces", {2, 5}, 4, true},
      {"two apart is no line", {2, 3}, 4, false},
      {"a square whose diagonal moves", {4, 8}, 5, false},
      {"an empty board region for id 0", {4, 4}, 0, false},
      {"far off the board", {-5, 20}, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(model.checkGridIsSameBy(c.cell, c.id), c.match) << c.name;
}

// The match test of a board cell reads the ids around it first and the pieces' rows only when the ids leave
// room for a match; on mixed boards (gaps, pieces of other kinds, busy pieces, covers that hold a piece) it
// must answer as a plain walk of the two lines and the square's diagonal, for every cell of the board and the
// ring just off it, and for every id.
TEST_F(LineTest, WouldMatchAsAPlainWalk) {
  elimateGridInfo holdingCover = boardtest::usableRow(18);
  holdingCover.isCheckCenter = true;
  std::mt19937 random(3);
  auto chance = [&](unsigned percent) { return random() % 100 < percent; };
  auto at = [&](int x, int y) { return model.getMapGridData({x, y}, GRID_CENTER); };
  auto same = [&](const OccupantState* o, int id) { return o && o->m_Id == id && o->row && o->row->isCanElimate; };
  auto run = [&](Cell cell, int dx, int dy, int id) {
    if (!same(at(cell.x + dx, cell.y + dy), id)) return 0;
    return same(at(cell.x + 2 * dx, cell.y + 2 * dy), id) ? 2 : 1;
  };
  auto reference = [&](Cell cell, int id) {
    const int up = run(cell, 0, -1, id), down = run(cell, 0, 1, id);
    const int left = run(cell, -1, 0, id), right = run(cell, 1, 0, id);
    if (up + down >= 2 || left + right >= 2) return true;
    if (up + down != 1 || left + right != 1) return false;
    const OccupantState* o = at(cell.x + (left ? -1 : 1), cell.y + (up ? -1 : 1));
    return o && o->m_Id == id && o->isNormal() && !model.CheckTopStopElimate(*o);
  };
  for (int board = 0; board < 200; ++board) {
    SCOPED_TRACE(board);
    model.reset();
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        if (chance(10)) continue;
        OccupantState* o = put(chance(5) ? 14 : 1 + static_cast<int>(random() % 3), {x, y});
        if (chance(5)) o->isMoveing = true;
        if (chance(5)) put(holdingCover, {x, y}, GRID_TOP);
      }
    for (int x = -1; x <= BoardModel::kColumns; ++x)
      for (int y = -1; y <= BoardModel::kRows; ++y)
        for (int id : {1, 2, 3, 14})
          ASSERT_EQ(model.checkGridIsSameBy({x, y}, id), reference({x, y}, id)) << x << "," << y << " id " << id;
  }
}

}  // namespace
