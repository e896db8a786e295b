/*
 * Starts real levels and asks single occupants about themselves: whether they can match, be hit
 * from the side, be cleared by an exit, or what a spawner serves next. Many answers depend on the
 * other layers of the same cell, so the tests first find an occupant of the wanted kind and then
 * look up its neighbours at the same position. Some then change a flag or empty a layer and ask
 * again, which shows that answers are worked out from the current state. The name and text helpers
 * at the end need little or no board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "board/cells/gridControll.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "tests/board/support/BoardSceneFixture.h"

namespace {

using boardtest::BoardScene;

TEST_F(BoardScene, QueriesReadTheOtherOccupantsOfTheCell) {
  ASSERT_TRUE(board->StartLevel(3));
  gridControll* ice = first(ICE, GRID_TOP);
  ASSERT_NE(ice, nullptr);
  // The same cell one layer down: the piece that the ice covers.
  gridControll* covered = board->getMapGridData(ice->info().m_pos, GRID_CENTER);
  ASSERT_NE(covered, nullptr);
  EXPECT_FALSE(covered->isCanGetToElimate()) << "a cover that stops matching";
  EXPECT_TRUE(ice->CheckCanCleanByAround());
  EXPECT_FALSE(covered->CheckCanCleanByAround()) << "colours are not hit from the side";

  // Finds the first colour piece with no cover, going down each column in turn. Both loop
  // conditions test the result, so the search stops at the first match.
  gridControll* free = nullptr;
  for (int x = 0; x < 9 && !free; ++x)
    for (int y = 0; y < 9 && !free; ++y)
      if (gridControll* g = board->getMapGridData({x, y}, GRID_CENTER);
          g && g->isIdBaseGrid() && !board->getMapGridData({x, y}, GRID_TOP))
        free = g;
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(free->isCanGetToElimate());
  // The visited mark and the claim act differently. A visited piece can still match but is not
  // checked a second time; a piece claimed for clearing can no longer match at all.
  free->setCheckState(true);
  EXPECT_TRUE(free->isCanGetToElimate()) << "the visited mark does not count here";
  EXPECT_FALSE(free->isCanCheckElimate());
  free->setWillBeClearn(true);
  EXPECT_FALSE(free->isCanGetToElimate());
  EXPECT_FALSE(free->checkHadTopGrid());
}

TEST_F(BoardScene, FloorUnderAPieceAndPopsiclesUnderTheirIce) {
  ASSERT_TRUE(board->StartLevel(4));
  gridControll* floor = first(FLOOR, GRID_BUTTOM);
  ASSERT_NE(floor, nullptr);
  gridControll* above = board->getMapGridData(floor->info().m_pos, GRID_CENTER);
  ASSERT_NE(above, nullptr);
  // Asked of the piece standing over the floor, not of the floor itself.
  EXPECT_TRUE(above->checkHadTopGrid());
  frames(1);

  ASSERT_TRUE(board->StartLevel(13));
  gridControll* popsicle = first(ID_POPSICLE, GRID_ALBUTTOM);
  ASSERT_NE(popsicle, nullptr);
  const board::Cell cell = popsicle->info().m_pos;
  // The ice over a popsicle lies on the bottom layer, just above the popsicle's own. The test
  // needs it there first, or the refusal on the next line would prove nothing.
  ASSERT_NE(board->getMapGridData(cell, GRID_BUTTOM), nullptr);
  EXPECT_FALSE(popsicle->isPopsicleCanElimate());
  // Empties the slot in the model directly, with no clear being played. The popsicle's answer
  // turns at once because it depends on what the cell holds now.
  board->model().setMapGridData(nullptr, cell, GRID_BUTTOM);
  EXPECT_TRUE(popsicle->isPopsicleCanElimate());
  gridControll* colour = board->getMapGridData(cell, GRID_CENTER);
  // The level may have no piece over this cell. Where there is one, it must answer false even with
  // the ice gone, as the question applies to popsicles only.
  if (colour) {
    EXPECT_FALSE(colour->isPopsicleCanElimate());
  }
}

TEST_F(BoardScene, ExitsClearWhatReachesThemWhenUncovered) {
  ASSERT_TRUE(board->StartLevel(12));
  gridControll* exit = firstAnywhere(ID_ESCAPESIGN);
  ASSERT_NE(exit, nullptr);
  // The two kinds of automatic clearing are separate: the exit acts when it is uncovered, while
  // the escapee clears by its own catalogue setting.
  EXPECT_TRUE(exit->isCanTriggerAutoElimate());
  gridControll* escapee = firstAnywhere(ID_ESCAPE);
  ASSERT_NE(escapee, nullptr);
  EXPECT_FALSE(escapee->isCanTriggerAutoElimate()) << "its row clears it by itself, not when uncovered";
  EXPECT_TRUE(escapee->isCanAutoElimate());
}

TEST_F(BoardScene, SpawnerWaitListServesItsKeysInOrder) {
  ASSERT_TRUE(board->StartLevel(8));
  gridControll* spawner = firstAnywhere(ID_CREATEDROP);
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(spawner->checkCreateMouthIsEnable());
  // "-2" is the answer when nothing is waiting, as it is again at the end once both keys are
  // served.
  EXPECT_EQ(spawner->getwaitList(), "-2");
  // Taking from the list with nothing waiting does no harm: the key added next, "3", is still the
  // first one served.
  spawner->deductionWaitList();
  spawner->updateStepMountNum("3");
  spawner->updateStepMountNum("5.2");
  EXPECT_EQ(spawner->getwaitList(), "3");
  // Keys are compared whole, so "5" is not found in a list that holds "5.2".
  EXPECT_TRUE(spawner->isCantains("5.2"));
  EXPECT_FALSE(spawner->isCantains("5"));
  spawner->deductionWaitList();
  EXPECT_EQ(spawner->getwaitList(), "5.2");
  spawner->deductionWaitList();
  EXPECT_EQ(spawner->getwaitList(), "-2");
  spawner->setCreateMouth(false);
  EXPECT_FALSE(spawner->checkCreateMouthIsEnable());
}

TEST_F(BoardScene, ParameterTextsGiveHitPointsAndTheirVisual) {
  ASSERT_TRUE(board->StartLevel(3));
  gridControll* ice = first(ICE, GRID_TOP);
  ASSERT_NE(ice, nullptr);
  // Sets the hit points and returns the matching visual in one call, so it changes the occupant as
  // well as answering.
  EXPECT_EQ(ice->reloveConfigData(ICE, "3"), "ice3");
  EXPECT_EQ(ice->getGridBlood(), 3);
  EXPECT_EQ(ice->reloveConfigData(ICE, "1,2"), "") << "only one number is a parameter";
  // The rejected text leaves the 3 from the earlier call untouched.
  EXPECT_EQ(ice->getGridBlood(), 3);
  gridControll* colour = first(ID1, GRID_CENTER);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->reloveConfigData(ID1, "2"), "") << "a row without hit points by parameter";
}

TEST(GridObjNameByKey, TheEntryOfTheKey) {
  // Entries are split by semicolons and each is a key, a comma and a name. The last entry has a
  // key but no name, so "3" gives the same empty answer as "4", which is not in the list.
  const std::string strMore = "1,ice1;2,ice2;3";
  const std::pair<const char*, const char*> cases[] = {{"1", "ice1"}, {"2", "ice2"}, {"3", ""}, {"4", ""}};
  for (auto [key, name] : cases) EXPECT_EQ(gridControll::GetObjNameByKey(key, strMore), name) << key;
  EXPECT_EQ(gridControll::GetObjNameByKey("1", ""), "");
}

TEST_F(BoardScene, DirectionOnlyForItsOwnElement) {
  ASSERT_TRUE(board->StartLevel(9));
  gridControll* portal = firstAnywhere(ID_TRANSFERGATE);
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ(portal->getGridDirction(ID_TRANSFERGATE), portal->getMofangDeriction());
  // Asking a portal for the direction of another element's id gives -1 instead of its own
  // direction.
  EXPECT_EQ(portal->getGridDirction(ID_TRANSFERGATE2), -1);
}

TEST_F(BoardScene, ViewsAreNamedAfterTheirCell) {
  struct Case {
    std::string_view prefix;
    board::Cell bound, moved;
    const char* boundName;
    const char* movedName;
  };
  // "GridPrefab(Clone)" is exactly 17 characters, so a rename cuts off the old cell and adds the
  // new one. "short-(2, 7)" has only 12, so all of it is kept and the new cell is added behind:
  // "short-(2, 7)-(2, 6)". The third case shows that binding a name that already ends in a cell
  // does not double it.
  const Case cases[] = {
      {"GridPrefab(Clone)", {0, 0}, {8, 8}, "GridPrefab(Clone)-(0, 0)", "GridPrefab(Clone)-(8, 8)"},
      {"GridPrefab(Clone)", {3, 9}, {10, -1}, "GridPrefab(Clone)-(3, 9)", "GridPrefab(Clone)-(10, -1)"},
      {"GridPrefab(Clone)-(4, 5)", {4, 5}, {-12, 123}, "GridPrefab(Clone)-(4, 5)", "GridPrefab(Clone)-(-12, 123)"},
      {"short", {2, 7}, {2, 6}, "short-(2, 7)", "short-(2, 7)-(2, 6)"},
      {"", {1, 1}, {-2147483647 - 1, 2147483647}, "-(1, 1)", "-(1, 1)-(-2147483648, 2147483647)"},
  };
  for (const Case& c : cases) {
    engine::SceneObject& object = engine::createObject("unnamed");
    gridControll& view = object.addComponent<gridControll>();
    // Shared with the view and not copied, so the later write to m_pos reaches renameForCell()
    // without a second bind().
    auto data = std::make_shared<OccupantState>();
    data->m_pos = c.bound;
    view.bind(data, c.prefix);
    EXPECT_EQ(object.name(), c.boundName);
    // A rename keeps the first 17 characters of the name it had.
    data->m_pos = c.moved;
    view.renameForCell();
    EXPECT_EQ(object.name(), c.movedName);
    engine::destroy(object);
  }
}

}  // namespace
