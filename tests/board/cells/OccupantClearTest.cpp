/*
 * Clears pieces on small hand-drawn boards and checks what happens to the occupants around, above
 * and below them, and to the counters and events a clear touches. Most tests share one path:
 * draw() and ParseGird() place the occupants, a clear or a hit is started, settle() lets it play
 * out, and only then are the cells read again. Occupants share a cell on different layers, so each
 * lookup names the layer it means. Where a test runs a table of cases on one fixture, clearBoard()
 * comes first in every round so that nothing from the last case is left.
 */
#include <gtest/gtest.h>

#include <any>

#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "tests/board/support/SwapBoardFixture.h"

namespace {

using board::Cell;

class OccupantClearTest : public SwapBoardTest {
 protected:
  // A line of three colour-1 pieces at (1..3, 0) cleared through its first piece.
  void clearTheLine() {
    // An ASSERT in a helper returns from the helper only. If no line is found here, settle() is
    // skipped but the calling test still runs its own checks, so the first failure reported is the
    // one to read.
    ASSERT_TRUE(board->checkElimateByOne(centre({1, 0}), true));
    settle();
  }
};

// What a cleared line does to the obstacle right below its middle piece at (2, 1).
TEST_F(OccupantClearTest, ObstaclesBesideAClearedPieceAreHit) {
  struct Case {
    const char* name;
    std::string cellText;  // the cell (2, 1)
    int layer;             // where the obstacle lies
    bool stays;
    // Read only when the obstacle stays. It is -1 for an occupant without hit points: the number
    // in "19.2" is the colour the box needs, not a hit count.
    int bloodLeft;
    std::string visual;  // shown afterwards, when it stays
  };
  const Case cases[] = {
      {"ice with two hits loses one", "3_20.2", GRID_TOP, true, 1, "ice1"},
      {"ice with one hit breaks", "3_20.1", GRID_TOP, false, 0, ""},
      {"chain breaks", "3_18.1", GRID_TOP, false, 0, ""},
      {"slime goes", "29", GRID_CENTER, false, 0, ""},
      {"box that needs the cleared colour goes", "19.1", GRID_CENTER, false, 0, ""},
      {"box that needs another colour stays", "19.2", GRID_CENTER, true, -1, "colorbox"},
      {"a piece of another colour is not hit", "3", GRID_CENTER, true, -1, "FruitItem03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearBoard();
    // Row y=0 is colour 2 at x=0 and the line at x=1..3; row y=1 is 4, an empty cell, 5 and 6. The
    // 5 at (2, 1) is only a placeholder for the case's own cell text, parsed next.
    draw({"2111", "4.56"});
    // A text such as "3_20.2" fills two layers of the cell at once: colour 3 in the centre and ice
    // with two hit points on top.
    board->ParseGird(2, 1, c.cellText, SKILL_NORMAL);
    clearTheLine();
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(centre({x, 0}), nullptr) << x;
    // Looked up again after the clear, so a removed obstacle shows as null on its own layer even
    // when the piece below it is still there.
    gridControll* obstacle = board->getMapGridData({2, 1}, c.layer);
    if (c.stays) {
      ASSERT_NE(obstacle, nullptr);
      EXPECT_EQ(obstacle->getGridBlood(), c.bloodLeft);
      EXPECT_EQ(obstacle->info().goal_objName, c.visual);
      EXPECT_TRUE(obstacle->isNormal()) << "its marks are dropped when the hit look ends";
    } else {
      EXPECT_EQ(obstacle, nullptr);
    }
    if (c.layer == GRID_TOP) {
      EXPECT_EQ(centreId({2, 1}), 3) << "the piece under a cover stays";
    }
    // Colour 2 at (0, 0) touches the cleared (1, 0) yet stays, as plain colours are not hit from
    // the side.
    EXPECT_EQ(centreId({0, 0}), 2);
    // (0, 1) is only diagonal to the cleared (1, 0), and diagonal cells do not count as beside it.
    EXPECT_EQ(centreId({0, 1}), 4) << "a cell beside no cleared piece is not hit";
    expectQuiet();
  }
}

TEST_F(OccupantClearTest, ThreeHitsShowEachHitPointLevelThenRemove) {
  draw({"1", "."});
  // The ice lies on an empty cell, so the hits are made directly through ElimateByAround() and no
  // cleared line is needed.
  board->ParseGird(0, 1, "20.3", SKILL_NORMAL);
  gridControll* ice = board->getMapGridData({0, 1}, GRID_TOP);
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->getGridBlood(), 3);
  const char* visuals[] = {"ice2", "ice1"};
  // Hit points go 3, 2, 1 over these two hits, and the visual follows the points left: "ice2",
  // then "ice1". The third hit, below the loop, takes the last point and removes the ice.
  for (const char* visual : visuals) {
    ice->ElimateByAround(1);
    EXPECT_GT(BusyCounters::ClearningCount, 0) << "the hit holds a clearing unit while it plays";
    settle();
    // Must hold before the next line, which goes on using the pointer taken before the hits.
    ASSERT_NE(board->getMapGridData({0, 1}, GRID_TOP), nullptr);
    EXPECT_EQ(ice->info().goal_objName, visual);
    expectQuiet();
  }
  ice->ElimateByAround(1);
  settle();
  EXPECT_EQ(board->getMapGridData({0, 1}, GRID_TOP), nullptr);
  // One sound per hit, and the last hit's once more with the removal.
  EXPECT_EQ(sounds.played, (std::vector<std::string>(4, "sound_ice")));
  expectQuiet();
}

TEST_F(OccupantClearTest, AHitOnAnOccupantWithNoHitPointsLeftClearsItAndSaysSo) {
  // Set up before the hit, so that the error it logs is captured and can be counted.
  boardtest::LogCapture log;
  // A parameter of 0 places ice that is on the board with no hit points, a state that ordinary
  // hits do not leave behind.
  board->ParseGird(0, 1, "20.0", SKILL_NORMAL);
  gridControll* ice = board->getMapGridData({0, 1}, GRID_TOP);
  ASSERT_NE(ice, nullptr);
  ASSERT_EQ(ice->getGridBlood(), 0);
  ice->HitBlood(false);
  settle();
  EXPECT_EQ(board->getMapGridData({0, 1}, GRID_TOP), nullptr);
  // Exactly one error is expected, and its text has to contain the element's id so that the bad
  // cell can be traced.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("20"), std::string::npos);
  expectQuiet();
}

TEST_F(OccupantClearTest, AClearedPieceHitsTheFloorBelowIt) {
  draw({"2111"});
  // Floor lies under two of the three cleared pieces. At (2, 0) it goes from 2 to 1 and stays; at
  // (3, 0) it goes from 1 to 0 and is removed.
  board->ParseGird(2, 0, "66.2", SKILL_NORMAL);
  board->ParseGird(3, 0, "66.1", SKILL_NORMAL);
  clearTheLine();
  gridControll* worn = board->getMapGridData({2, 0}, GRID_BUTTOM);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->getGridBlood(), 1);
  EXPECT_EQ(board->getMapGridData({3, 0}, GRID_BUTTOM), nullptr);
  expectQuiet();
}

TEST_F(OccupantClearTest, ABlastThatDoesNotTouchAnElementLeavesItAndItsCounter) {
  // The popsicle's row can be cleared but not by a special's blast.
  board->ParseGird(0, 0, "60.1", SKILL_NORMAL);
  gridControll* popsicle = board->getMapGridData({0, 0}, GRID_ALBUTTOM);
  ASSERT_NE(popsicle, nullptr);
  popsicle->setClearnTime(0.1f, 0.3f);
  popsicle->clearnSelfObj(ELIMATE_BOOM, 0, 0);
  // The clearing unit is taken at once, even though this blast will leave the popsicle in place. A
  // unit not given back afterwards would keep the board counted as busy.
  EXPECT_EQ(BusyCounters::ClearningCount, 1);
  settle();
  EXPECT_EQ(board->getMapGridData({0, 0}, GRID_ALBUTTOM), popsicle);
  EXPECT_TRUE(popsicle->isNormal());
  expectQuiet();
}

TEST_F(OccupantClearTest, AnElementThatCannotBeClearedIgnoresTheClear) {
  board->ParseGird(0, 0, "51", SKILL_NORMAL);
  gridControll* meadow = board->getMapGridData({0, 0}, GRID_BUTTOM);
  ASSERT_NE(meadow, nullptr);
  // The claim is set by hand first, so the later check shows that a refused clear drops it instead
  // of leaving the element marked.
  meadow->setWillBeClearn(true);
  meadow->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  // Unlike the popsicle's blast above, this clear is refused before it takes a clearing unit.
  EXPECT_EQ(BusyCounters::ClearningCount, 0);
  EXPECT_FALSE(meadow->GetWillBeClearn()) << "its claim is dropped";
  settle();
  EXPECT_EQ(board->getMapGridData({0, 0}, GRID_BUTTOM), meadow);
}

TEST_F(OccupantClearTest, NothingClearsWhileTheBoardIsStopped) {
  draw({"1"});
  // Set after drawing and before the clear, so the piece is an ordinary clearable one and only the
  // stop flag can hold it back.
  board->isStop = true;
  centre({0, 0})->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  settle();
  EXPECT_NE(centre({0, 0}), nullptr);
  expectQuiet();
}

TEST_F(OccupantClearTest, AClearedGoalPieceIsHandedToTheGoalBarOnce) {
  std::vector<int> goalEvents;
  auto onGoal = DispathMethod::MethodDelgate::keyed("goal", [&goalEvents](std::any) { goalEvents.push_back(1); });
  DispathMethod::registerEvent(GameEvents::goalItemEventGoalFor(1), onGoal);
  int wanted = 2;
  // Answers whether the goal still wants the piece and counts it off if so. With wanted at 2, the
  // three cleared pieces get true (1 left), true (0 left) and false, hence two goal events for
  // three pieces.
  board->checkCollect = [&wanted](int id, int count) {
    if (id != 1 || wanted < count) return false;
    wanted -= count;
    return true;
  };
  draw({"2111"});
  // Copied as a plain number before the clear, because the count in the registry changes with it.
  const int before = board->model().registries.currentBoardCountDic[1];
  clearTheLine();
  EXPECT_EQ(goalEvents.size(), 2u) << "two of the three were still needed";
  EXPECT_EQ(board->model().registries.currentBoardCountDic[1], before - 3) << "the census counts every one";
  expectQuiet();
}

// The blast filter: whether a clear of this kind, from a special at the trigger cell, reaches this cell.
TEST_F(OccupantClearTest, TheBlastFilterReachesCellsByTheClearKind) {
  struct Case {
    const char* name;
    int kind;
    Cell trigger;  // the occupant stands on (4, 4)
    bool hits;
  };
  // The source stands on (4, 4). A bomb one cell away reaches it and one three cells away does
  // not; two bombs reach two cells. Diagonally up and left the bomb goes further: from (7, 7) it
  // still reaches (4, 4). The fire's side hit is also one-sided, reaching up and left from (5, 5)
  // but not right from (3, 4).
  const Case cases[] = {
      {"a match always", ELIMATE_NORMAL, {0, 0}, true},
      {"a bomb within its range", ELIMATE_BOOM, {4, 5}, true},
      {"a bomb beyond its range", ELIMATE_BOOM, {4, 7}, false},
      {"a bomb beyond its range, the cell up and left of it", ELIMATE_BOOM, {7, 7}, true},
      {"two bombs one further", ELIMATE_DOUBLEBOOM, {4, 6}, true},
      {"two bombs beyond", ELIMATE_DOUBLEBOOM, {4, 7}, false},
      {"a fire's side hit up and left", ELIMATE_FIRE_SKILL_PANGXIAO, {5, 5}, true},
      {"a fire's side hit to the right", ELIMATE_FIRE_SKILL_PANGXIAO, {3, 4}, false},
      {"a line never", ELIMATE_HLINE, {4, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearBoard();
    board->ParseGird(4, 4, "1", SKILL_NORMAL);
    // The slime stands far from every bomb trigger in the table, so its removal depends on whether
    // the blast reaches the source's cell, not its own.
    board->ParseGird(0, 0, "29", SKILL_NORMAL);
    gridControll* source = centre({4, 4});
    gridControll* slime = centre({0, 0});
    // The clear kind and the trigger cell are stored on the source and must both be set before
    // elimateSpacerStrip(), which is given only the target and the id asked for.
    source->SetCleanType(c.kind);
    source->setGridElimateBySkillPos(c.trigger);
    source->elimateSpacerStrip(slime, ID_SLIME);
    source->elimateSpacerStrip(centre({4, 4}), ID_SLIME);  // not the element asked for: nothing
    settle();
    EXPECT_EQ(centre({0, 0}) == nullptr, c.hits);
    EXPECT_NE(centre({4, 4}), nullptr);
    expectQuiet();
  }
}

}  // namespace
