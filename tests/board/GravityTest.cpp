/*
 * Draws small boards as text and checks how pieces fall, slide, pass gaps and refill until nothing
 * moves. Rows are drawn from the top down, with x along a row and y down the rows. Calling
 * fillDown runs one gravity pass, which moves the entries at once while the objects follow over
 * later frames; settle runs frames until the board is quiet. Tests therefore read entries right
 * after a pass and object positions after settling. Counters, drop tables, events and the envelope
 * callback are checked on the same path.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "core/sdk_api/SdkApi.h"
#include "tests/board/support/GravityBoardFixture.h"

namespace {

using board::Cell;
using boardtest::kCrate;

class Gravity : public boardtest::GravityBoard {};

TEST_F(Gravity, AColumnOfHolesFillsFromTheTopUntilTheBoardIsQuiet) {
  draw({"1c2",  //
        "3.4",  //
        "5.6",  //
        "1.2"});
  engine::Handle<gridControll> first = pieceAt({1, 0});
  // The bound separates a board that came to rest from one that was still busy when settle gave
  // up.
  ASSERT_LT(settle(), 900);
  EXPECT_EQ(centres(), (std::vector<std::string>{"1c2", "3c4", "5c6", "1c2"}));
  EXPECT_EQ(first->info().m_pos, (Cell{1, 3})) << "the piece on top fell to the bottom";
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
  // One crate was drawn and the three holes are refilled from the top with crates, hence 4.
  EXPECT_EQ(board->model().registries.currentBoardCountDic[kCrate], 4) << "three new crates are counted";
  expectViewsOnTheirCells();
  for (int y = 0; y < 4; ++y)
    EXPECT_EQ(&pieceAt({1, y})->transform().parent()->object(), layers[GRID_CENTER]) << "new pieces sit on the layer";
}

TEST_F(Gravity, ACascadeRunsUntilTheBoardIsQuietWithEveryCounterBackAtZero) {
  // The column of 1s clears; the 2 above falls into the bottom row and completes a second line.
  draw({"2cc",  //
        "1cc",  //
        "1cc",  //
        "122"});
  engine::Handle<gridControll> two = pieceAt({0, 0});
  ASSERT_LT(settle(), 900);
  // The 1s in rows 1 to 3 of column 0 clear, and the 2 drops from (0, 0) to (0, 3) beside the
  // other two. Six pieces go and six crates replace them; crates do not match each other, so the
  // cascade ends there.
  EXPECT_EQ(centres(), (std::vector<std::string>(4, "ccc")));
  EXPECT_TRUE(BusyCounters::isQuiet());
  EXPECT_EQ(board->model().registries.currentBoardCountDic[kCrate], 12);
  for (int i = 0; i < 40; ++i) engine::stepFrame(1.0f / 60);  // cleared objects go a little after their data
  EXPECT_FALSE(two) << "the falling 2 made the second line and went with it";
  // Equal counts show that no cleared piece left an object behind.
  EXPECT_EQ(centreObjects(), centreEntries());
  expectViewsOnTheirCells();
}

TEST_F(Gravity, FallsAroundBlockersGapsAndFeedColumns) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell tracked;                         // a piece of the drawing
    // Left empty where chance picks the side, so that one pass has no single right answer.
    std::optional<Cell> afterFirstFrame;  // where its entry is after one gravity pass
    // A negative x means that the final cell is not checked.
    Cell finalCell;
    std::vector<std::string> finalRows;
  };
  // A '#' blocks its column, so one in the top row cuts off the refill. That decides the second
  // and third case: a piece stays put beside a column open at the top, but slides from (1, 1) to
  // (2, 2) where a blocker closes it.
  const Case cases[] = {
      {"a blocked piece slides to one side, the next refill to the other",
       {"#c#", ".#."},
       {1, 0},
       std::nullopt,
       {-1, -1},
       {"#c#", "c#c"}},
      {"no slide beside a column the refill will feed", {"#c.", "##."}, {1, 0}, Cell{1, 0}, {1, 0}, {"#cc", "##c"}},
      {"a slide beside a column nothing feeds",
       {"###", "#1.", "##."},
       {1, 1},
       Cell{2, 2},
       {2, 2},
       {"###", "#..", "##1"}},
      {"around a blocker beside a wall, refills following",
       {"#c#", "##.", "##."},
       {1, 0},
       Cell{2, 1},
       {2, 2},
       {"#c#", "##c", "##c"}},
      {"through a gap in one step", {"c", "p", ".", "."}, {0, 0}, Cell{0, 3}, {0, 3}, {"c", "p", "c", "c"}},
      {"a gap with nothing below to take the piece", {"c", "p", "#"}, {0, 0}, Cell{0, 0}, {0, 0}, {"c", "p", "#"}},
      {"straight down onto a spawner", {"1", "m"}, {0, 0}, Cell{0, 1}, {0, 1}, {"c", "1"}},
      {"never diagonally onto a spawner, which feeds itself",
       {"#c#", "m#."},
       {1, 0},
       Cell{2, 1},
       {2, 1},
       {"#c#", "c#c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    engine::Handle<gridControll> tracked = pieceAt(c.tracked);
    ASSERT_TRUE(tracked);
    // Run by hand so that the entry can be read after exactly one pass. In the wall case the crate
    // is at (2, 1) then and reaches (2, 2) only while settling.
    board->fillDown();
    if (c.afterFirstFrame) {
      EXPECT_EQ(tracked->info().m_pos, *c.afterFirstFrame);
    }
    engine::stepFrame(1.0f / 60);
    ASSERT_LT(settle(), 900);
    EXPECT_EQ(centres(), c.finalRows);
    if (c.finalCell.x >= 0) {
      EXPECT_EQ(tracked->info().m_pos, c.finalCell);
    }
    EXPECT_EQ(GameControll::GameMovingCount(), 0);
    expectViewsOnTheirCells();
  }
}

TEST_F(Gravity, BothDiagonalsOpenAreTakenAboutEquallyOften) {
  int left = 0;
  const int trials = 200;
  for (int i = 0; i < trials; ++i) {
    draw({"#c#", ".#."});
    gridControll* piece = pieceAt({1, 0});
    board->fillDown();
    // The entry has moved as soon as fillDown returns, so no frame is needed to see which of (0,
    // 1) and (2, 1) was taken.
    left += piece->info().m_pos == Cell{0, 1} ? 1 : 0;
    engine::stepFrame(1.0f / 60);
  }
  // The count must lie between 71 and 129 of 200. An even choice strays by about 7 as a rule, so
  // the range is more than four times that on either side.
  EXPECT_GT(left, trials * 35 / 100);
  EXPECT_LT(left, trials * 65 / 100);
}

TEST_F(Gravity, ANetTravelsWithItsPieceAndHoldsItUntilItArrives) {
  draw({"f", ".", "."});
  engine::Handle<gridControll> net = board->getMapGridData({0, 0}, GRID_TOP);
  engine::Handle<gridControll> piece = pieceAt({0, 0});
  ASSERT_TRUE(net);
  board->fillDown();
  EXPECT_EQ(board->getMapGridData({0, 1}, GRID_TOP), net.get()) << "the net's entry moves with the piece";
  EXPECT_EQ(board->getMapGridData({0, 0}, GRID_TOP), nullptr);
  // Each moving object holds its own unit, so a net counts apart from the piece it covers.
  EXPECT_EQ(GameControll::GameMovingCount(), 3) << "the piece, its net and the refill behind them";
  ASSERT_LT(settle(), 900);
  EXPECT_EQ(piece->info().m_pos, (Cell{0, 2}));
  EXPECT_EQ(net->info().m_pos, (Cell{0, 2}));
  EXPECT_EQ(net->transform().localPosition(), GameControll::getPositionByPoint(0, 2, 0));
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
}

TEST_F(Gravity, APieceThatStepsIsListedForTheCheckAndResetsTheHintTimer) {
  draw({"c", "."});
  // Both values are set to the opposite of what the pass must leave, so that the reset shows.
  board->tempTipTime = 2.5f;
  board->isOperation = false;
  board->fillDown();
  ASSERT_EQ(board->dropGridList.size(), 1u) << "the crate that stepped; the new one from the spawn row did not step";
  EXPECT_EQ(board->tempTipTime, 0);
  EXPECT_TRUE(board->isOperation);
  // The check uses up the list, so a landed piece is not examined again on the next call.
  board->autoCheckelimate();
  EXPECT_TRUE(board->dropGridList.empty());
}

TEST_F(Gravity, ASpawnerDropsFromItsOwnTableByTheWeights) {
  // The spawner sits under a blocker, so only it feeds the column; the top refill would give crates.
  draw({"#", "n", ".", "."});
  // Entries are id:weight. Weights 3, 1 and 0 give the barrel 3/4 of the drops, about 225 of 300;
  // the bounds below allow 196 to 254.
  level.LevelDB.dropconfig2 = "32:3;30:1;5:0";
  int events = 0;
  DispathMethod::registerEvent(std::string(GameEvents::createMouthNewCreateNewObjeact),
                               DispathMethod::MethodDelgate::keyed("count", [&events](std::any) { ++events; }));
  std::map<int, int> drops;
  const int total = 300;
  for (int i = 0; i < total; ++i) {
    ASSERT_LT(settle(), 900);
    ++drops[idAt({0, 3})];
    // Taking the bottom piece makes room for exactly one new piece, so each round adds one drop to
    // the count.
    removePiece({0, 3});
  }
  EXPECT_EQ(drops.size(), 2u) << "only the table's ids, never its weight-0 entry";
  EXPECT_GT(drops[boardtest::kBarrel], total * 65 / 100);
  EXPECT_LT(drops[boardtest::kBarrel], total * 85 / 100);
  // The first settle fills rows 1 to 3, the spawner's own cell included, for 3 events; the other
  // 299 rounds add one each, which makes 302.
  EXPECT_EQ(events, total + 2) << "one event per piece, the two still standing included";
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
}

TEST_F(Gravity, ACountedMoveForcesOneMissingPieceIntoTheTopRefill) {
  // The drop table holds only the 2, so a crate in the refill can come from nowhere but the forced
  // piece.
  draw({"...", "1c2"}, {}, "2:1");
  level.LevelDB.showMaxCountId = "30";
  level.LevelDB.showMaxCountNum = "2";
  // Stands for a counted move by the player; the pass clears it once a piece has been forced, so
  // later holes in the same pass draw from the table again.
  board->hadMove = true;
  board->fillDown();
  EXPECT_EQ(idAt({0, 0}), kCrate) << "one crate on the board, two wanted";
  EXPECT_EQ(idAt({1, 0}), 2);
  EXPECT_EQ(idAt({2, 0}), 2);
  EXPECT_FALSE(board->hadMove) << "the forced piece uses up the move";
}

// Says yes to every floating red envelope and counts the questions.
class YesToEnvelopes final : public sdk_api::SDKData {
 public:
  int FreeStepLevel() const override { return 0; }
  bool IsShowFlyRedBag() override {
    ++asked;
    return true;
  }
  int asked = 0;
};

TEST_F(Gravity, ALandedPieceMayStartAFloatingEnvelopeAfterTheFirstLevel) {
  struct Case {
    int level;
    int envelopes;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.level);
    YesToEnvelopes sdkData;
    sdk_api::Services services;
    services.sdkData = &sdkData;
    sdk_api::install(services);
    std::vector<engine::Vec3> sent;
    // Drops the handler of the previous round, which captured a vector that no longer exists.
    DispathMethod::removeEvent(std::string(GameEvents::HongBaoUIAddHongBao));
    DispathMethod::registerEvent(std::string(GameEvents::HongBaoUIAddHongBao),
                                 DispathMethod::MethodDelgate::keyed("envelope", [&sent](std::any position) {
                                   // The cast throws if the event carries anything but a Vec3, so
                                   // the payload type is checked as well.
                                   sent.push_back(std::any_cast<engine::Vec3>(position));
                                 }));
    board->mPlayLevelId = c.level;
    // Only the middle column is open: the crate falls to (1, 2) and two refills land above it,
    // three landings in all.
    draw({"#c#", "#.#", "#.#"});
    ASSERT_LT(settle(), 900);
    // The installed services point to the local sdkData, so they are replaced before it goes out
    // of scope.
    sdk_api::install({});
    // The question is asked on level 1 too; the level decides only whether a yes sends an
    // envelope.
    EXPECT_EQ(sdkData.asked, 3) << "asked for each of the three pieces that landed";
    ASSERT_EQ(static_cast<int>(sent.size()), c.envelopes * 3);
    if (!sent.empty()) {
      EXPECT_EQ(sent[0], pieceAt({1, 2})->transform().position()) << "from where the first piece landed";
    }
  }
}

}  // namespace
