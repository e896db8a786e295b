/*
 * Converts pieces into specials or other elements in place and checks that the occupant, its
 * visual and the colour census stay in step. Each test notes the census or the old visual first,
 * makes the change, and compares afterwards. Removed objects are watched through engine handles,
 * which turn false when the object is gone; that takes a frame, so those checks follow frames() or
 * seconds(). The last tests compare every visual in fifteen levels with its key and let a special
 * fire by itself.
 */
#include <gtest/gtest.h>

#include "board/cells/gridControll.h"
#include "board/data/elimateGridInfo.h"
#include "platform/engine/Transform.h"
#include "tests/board/support/BoardSceneFixture.h"

namespace {

using boardtest::BoardScene;

struct SkillCase {
  SKILL_TYPE kind;
  const char* suffix;
};

// Joins the level fixture with a parameter, so the test below runs once for each special, each
// time on a newly started level.
class ChangeToSkill : public BoardScene, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(ChangeToSkill, ShowsTheSpecialOfItsOwnColourInPlace) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({3, 3}, GRID_CENTER);
  ASSERT_NE(piece, nullptr);
  const int colour = piece->info().m_Id;
  const int before = census(colour);
  // Held as a handle because the conversion replaces this visual, and a plain pointer could not
  // tell later whether it still exists.
  engine::Handle<engine::SceneObject> oldVisual = piece->visual();
  ASSERT_TRUE(oldVisual);
  piece->setElementCount();

  piece->changeToSkill(GetParam().kind, 0.5f, false, true);

  // The expected name is built from the colour's catalogue name and the suffix of the special,
  // because the colour at (3, 3) depends on the level and is not fixed here.
  const std::string name = elimateGridInfo::GetInfoById(colour)->objName + GetParam().suffix;
  EXPECT_EQ(board->getMapGridData({3, 3}, GRID_CENTER), piece) << "the same occupant, on the same cell";
  EXPECT_EQ(piece->info().m_Id, colour);
  EXPECT_EQ(piece->info().sKILL, GetParam().kind);
  EXPECT_EQ(piece->info().selfSkill, GetParam().kind);
  EXPECT_EQ(piece->getCreateObjName(), name);
  ASSERT_NE(piece->visual(), nullptr);
  EXPECT_EQ(piece->visual()->name(), name);
  // The new visual has to hang under the piece itself, or it would not move with it.
  EXPECT_EQ(&piece->visual()->transform().parent()->object(), &piece->object());
  EXPECT_EQ(census(colour), before) << "a converted piece is still one piece of its colour";
  EXPECT_EQ(GameControll::GameClearningCount(), 0) << "its counter unit is given back";
  frames(1);
  EXPECT_FALSE(oldVisual) << "the old visual went back";
  // Counted after the frame, when the old visual has gone: exactly one child means the new one was
  // added once and nothing was left behind.
  EXPECT_EQ(piece->object().transform().childCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChangeToSkill,
                         ::testing::Values(SkillCase{SKILL_HLINE, "_H"}, SkillCase{SKILL_VLINE, "_S"},
                                           SkillCase{SKILL_BOOM, "_T"}, SkillCase{SKILL_FIRE, "_F"},
                                           SkillCase{SKILL_RAINBOW, ""}));

TEST_F(BoardScene, ChangeToSkillToBeClearedMarksThePieceChosen) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({2, 5}, GRID_CENTER);
  // The third argument is what differs from the test above: true means the special is made in
  // order to be cleared, so the piece is claimed straight away.
  piece->changeToSkill(SKILL_BOOM, 0.2f, true, true);
  EXPECT_TRUE(piece->info().willBeClearn) << "no line or blast takes it before it fires";
  EXPECT_EQ(piece->info().sKILL, SKILL_BOOM);
}

TEST_F(BoardScene, ChangeToSkillIsIgnoredWhileTheBoardIsStopped) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({3, 3}, GRID_CENTER);
  // A copy, so that it still holds the old name if the conversion were to change it.
  std::string name = piece->getCreateObjName();
  board->isStop = true;
  piece->changeToSkill(SKILL_HLINE, 0, false, true);
  EXPECT_EQ(piece->info().sKILL, SKILL_NORMAL);
  EXPECT_EQ(piece->getCreateObjName(), name);
}

TEST_F(BoardScene, ChangeToSkillWithoutVisualTakesThePieceOffTheBoard) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({4, 4}, GRID_CENTER);
  const int colour = piece->info().m_Id;
  const int before = census(colour);
  engine::Handle<gridControll> handle = piece;
  // Takes the visual away first. With nothing to swap, changeToSkill() removes the piece from the
  // board instead of converting it.
  piece->recycleMofan();
  piece->setElementCount();
  piece->changeToSkill(SKILL_VLINE, 0, false, true);
  EXPECT_EQ(board->getMapGridData({4, 4}, GRID_CENTER), nullptr);
  // Checked in the model as well as through the board, since both lookups have to agree that the
  // slot is empty.
  EXPECT_EQ(board->model().getMapGridData({4, 4}, GRID_CENTER), nullptr);
  // The opposite of a normal conversion, which leaves the census as it was: here one piece of the
  // colour is really gone.
  EXPECT_EQ(census(colour), before - 1);
  EXPECT_EQ(GameControll::GameClearningCount(), 0);
  frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(BoardScene, ReSetGridInfoMakesTheOccupantAnotherElement) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({3, 3}, GRID_CENTER);
  const int from = piece->info().m_Id;
  // Picks a colour that differs from the present one, so that the two census counts below belong
  // to different colours and must move in opposite directions.
  const int to = from == 1 ? 2 : 1;
  const int fromBefore = census(from), toBefore = census(to);
  piece->reSetGridInfo(std::to_string(to));
  EXPECT_EQ(piece->info().m_Id, to);
  EXPECT_EQ(census(from), fromBefore - 1);
  EXPECT_EQ(census(to), toBefore + 1);
  ASSERT_NE(piece->visual(), nullptr);
  EXPECT_EQ(piece->visual()->name(), elimateGridInfo::GetInfoById(to)->objName);
  // The occupant changes its element but not its cell, so the view's name stays the same.
  EXPECT_EQ(piece->object().name(), "GridPrefab(Clone)-(3, 3)");
}

TEST_F(BoardScene, ReSetGridInfoWithAnUnknownKeyChangesNothing) {
  ASSERT_TRUE(board->StartLevel(1));
  boardtest::LogCapture log;
  gridControll* piece = board->getMapGridData({3, 3}, GRID_CENTER);
  const int id = piece->info().m_Id;
  const int before = census(id);
  // The key has to be checked before anything is counted down; otherwise a failed change would
  // leave the census one short while the piece is still there.
  piece->reSetGridInfo("7777");
  EXPECT_EQ(piece->info().m_Id, id);
  EXPECT_EQ(census(id), before) << "the census is not counted down for a key that places nothing";
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(BoardScene, EveryOccupantShowsTheVisualItsKeyNames) {
  for (int level = 1; level <= 15; ++level) {
    ASSERT_TRUE(board->StartLevel(level));
    for (int layer = 0; layer < kGridLayerCount; ++layer)
      for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
          gridControll* g = board->getMapGridData({x, y}, layer);
          if (!g) continue;
          const std::string& name = g->getCreateObjName();
          // An occupant whose key names no visual must have none, so an empty name is a valid case
          // and not a failure.
          if (name.empty()) {
            EXPECT_EQ(g->visual(), nullptr);
            continue;
          }
          ASSERT_NE(g->visual(), nullptr) << "level " << level << " " << x << "," << y << " layer " << layer;
          EXPECT_EQ(g->visual()->name(), name) << "level " << level << " " << x << "," << y;
        }
    frames(1);
  }
}

}  // namespace

namespace {

TEST_F(BoardScene, ASpecialMadeToBeClearedFiresAfterItsDelay) {
  ASSERT_TRUE(board->StartLevel(1));
  board->isTarget = false;
  gridControll* piece = board->getMapGridData({4, 4}, GRID_CENTER);
  engine::Handle<gridControll> special = piece;
  std::vector<engine::Handle<gridControll>> row;
  // Keeps handles to the pieces and does not look the cells up again later, since a cell may hold
  // a new piece by then. The row includes the special itself at x=4, which makes nine.
  for (int x = 0; x < 9; ++x) row.push_back(board->getMapGridData({x, 4}, GRID_CENTER));
  piece->changeToSkill(SKILL_HLINE, 0.3f, true, true);
  // Stops 0.05 seconds short of the 0.3 second delay, when the special must still be waiting. The
  // 2 seconds after that leave time for it to fire and for its line to clear the row.
  seconds(0.25f);
  EXPECT_TRUE(special);
  EXPECT_FALSE(special->info().isClearning) << "it waits its delay";
  seconds(2.0f);
  EXPECT_FALSE(special) << "it cleared itself";
  int gone = 0;
  for (const auto& handle : row)
    if (!handle) ++gone;
  EXPECT_EQ(gone, 9) << "and its line took the whole row";
}

}  // namespace
