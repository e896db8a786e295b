/*
 * Covers levelInfo, which serves rows of the "level" table by play level, and the LevelList
 * interface that installBoardLevelList() puts in front of it. Play levels past the end are mapped
 * by levelListRowFor onto the second half of the list. The table is read once and then kept, so
 * each test sets up its own ScopedAssets before the first lookup.
 */
#include <gtest/gtest.h>

#include "board/data/levelInfo.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using boardtest::Row;

// Ids run from 1 without gaps, and cid is 1000 + id, so a test can tell from cid which row it got.
std::vector<Row> rowsOneTo(int count) {
  std::vector<Row> rows;
  for (int id = 1; id <= count; ++id)
    rows.push_back({{"m_Id", std::to_string(id)}, {"cid", std::to_string(1000 + id)}, {"itid", "0"}});
  return rows;
}

TEST(LevelList, PlayLevelsPastTheEndReplayTheSecondHalf) {
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({rowsOneTo(500)})}});
  struct Case {
    int playLevel;
    int row;
  };
  // Past 500 the row is 251 plus the remainder of the excess divided by 250. Level 501 has
  // remainder 1 and gives row 252, 749 has 249 and gives 500, and 750 has 0 and gives 251. The
  // replay thus starts at 252, not at 251.
  const Case cases[] = {{1, 1}, {500, 500}, {501, 252}, {749, 500}, {750, 251}, {751, 252}, {1000, 251}};
  for (const Case& c : cases) {
    const levelInfo* info = levelInfo::GetInfoById(c.playLevel);
    ASSERT_NE(info, nullptr) << c.playLevel;
    EXPECT_EQ(info->m_Id, c.row) << c.playLevel;
    EXPECT_EQ(info->cid, 1000 + c.row) << c.playLevel;
  }
  EXPECT_EQ(levelInfo::maxLevel(), 500);
}

TEST(LevelList, WrapNeedsTwoRows) {
  struct Case {
    int playLevel, maxLevel, row;
  };
  // With one row or none the play level comes back unchanged, as in 2 of 1 and 5 of 0, because
  // half of such a list is no rows at all.
  const Case cases[] = {{2, 1, 2}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {7, 4, 4}, {8, 4, 3}, {5, 0, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(levelListRowFor(c.playLevel, c.maxLevel), c.row) << c.playLevel << " of " << c.maxLevel;
}

TEST(LevelList, OneRowListFindsNothingPastItAndLogs) {
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({rowsOneTo(1)})}});
  boardtest::LogCapture log;
  EXPECT_NE(levelInfo::GetInfoById(1), nullptr);
  EXPECT_EQ(levelInfo::GetInfoById(2), nullptr);
  ASSERT_EQ(log.debug.size(), 1u);
  EXPECT_EQ(log.debug[0], " level    无法找到 id = 2");
}

TEST(LevelList, SheetsAndDuplicateIds) {
  std::vector<Row> first = {
      {{"m_Id", "1"}, {"cid", "11"}, {"itid", "0"}},
      {{"m_Id", "2"}, {"cid", "12"}, {"itid", "1"}},
      {{"m_Id", "1"}, {"cid", "99"}, {"itid", "4"}},  // replaces the first row, keeps its place
  };
  std::vector<Row> second = {
      {{"m_Id", "2"}, {"cid", "22"}, {"itid", "0"}},
      {{"m_Id", "3"}, {"cid", "23"}, {"itid", "0"}},
  };
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({first, second})}});

  // Only the first sheet counts, and its repeated id counts once.
  EXPECT_EQ(levelInfo::maxLevel(), 2);
  EXPECT_EQ(levelInfo::GetInfoById(1)->cid, 99);
  EXPECT_EQ(levelInfo::GetInfoById(1)->itid, 4);
  EXPECT_EQ(levelInfo::GetInfoById(2)->cid, 12) << "the earlier sheet wins";
  EXPECT_EQ(levelInfo::GetInfoBySheetId(2, 2)->cid, 22);
  // Id 3 exists, but only in sheet 2; a lookup by sheet does not go on to other sheets.
  EXPECT_EQ(levelInfo::GetInfoBySheetId(1, 3), nullptr);
  EXPECT_EQ(levelInfo::GetInfoBySheetId(7, 3), nullptr);

  std::vector<levelInfo> rows = levelInfo::GetAllInfo(1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_Id, 1);
  EXPECT_EQ(rows[1].m_Id, 2);
  EXPECT_TRUE(levelInfo::GetAllInfo(5).empty());
  EXPECT_EQ(levelInfo::GetDic(2).rows.size(), 2u);
}

TEST(LevelList, ReadsTheAssetOnce) {
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({rowsOneTo(3)})}});
  EXPECT_EQ(levelInfo::maxLevel(), 3);
  assets.set("level", boardtest::tableText({rowsOneTo(8)}));
  EXPECT_EQ(levelInfo::maxLevel(), 3);
}

TEST(LevelList, MissingOrBrokenAssetGivesNoRowsAndAnError) {
  for (std::string text : {std::string(), std::string("no table here\n"), std::string("  table: \n garbage\n")}) {
    boardtest::ScopedAssets assets;
    if (!text.empty()) assets.set("level", text);
    boardtest::LogCapture log;
    EXPECT_EQ(levelInfo::GetInfoById(1), nullptr);
    EXPECT_EQ(levelInfo::maxLevel(), 0);
    // Two calls needed the table but only one error is logged, so a failed read is also
    // remembered.
    EXPECT_EQ(log.errors.size(), 1u) << text;
  }
}

}  // namespace

#include "board/data/BoardLevelList.h"
#include "core/data/LevelList.h"

namespace {

TEST(LevelList, ServesTheCoreLevelListInterface) {
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({rowsOneTo(6)})}});
  installBoardLevelList();
  LevelList* list = LevelList::installed();
  ASSERT_NE(list, nullptr);
  // Half of six rows is 3, so level 7 has an excess of 1 and gives row 4 + 1 = 5.
  std::optional<LevelListRow> wrapped = list->rowForLevel(7);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->m_Id, 5) << "past the end the list wraps";
  EXPECT_EQ(wrapped->cid, 1005);
  EXPECT_EQ(list->firstSheetRows().size(), 6u);
  // Only levels past the end wrap; 0 lies before the first row and gives an empty result.
  EXPECT_FALSE(list->rowForLevel(0));
  // The installed list is shared by the whole process, so it is taken out again before other tests
  // run.
  LevelList::install(nullptr);
}

}  // namespace
