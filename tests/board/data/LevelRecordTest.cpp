/*
 * Follows a level from its file to a checked record. parseLevelFile turns JSON text into a LevelDB
 * whose members are strings, and gameConstData checks the map of that record against the
 * "elimateGrid" catalogue, then keeps the record with a version number. Records and catalogue stay
 * in memory until engine::reset(), so a test that changes an asset must reset before it asks
 * again. The last test sees the same rule through StartLevel on a whole board.
 */
#include <gtest/gtest.h>

#include "board/data/LevelDB.h"
#include "board/data/gameConstData.h"
#include "platform/engine/World.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

TEST(LevelRecord, ConditionTargetSkipsEmptyAndMinusOneGoals) {
  struct Case {
    std::string key0, count0, key1, count1, key2, count2;
    std::string target;
  };
  // A goal in the second or third slot brings its own leading underscore, even when no goal
  // precedes it: keys -1 and 23 give "_23,5". A skipped middle goal leaves no double underscore,
  // as in "1,20_67,4".
  const Case cases[] = {
      {"1", "20", "23", "5", "", "", "1,20_23,5"}, {"-1", "9", "23", "5", "", "", "_23,5"},
      {"", "", "", "", "51", "30", "_51,30"},      {"1", "20", "-1", "3", "67", "4", "1,20_67,4"},
      {"-1", "", "-1", "", "-1", "", ""},          {"5", "12", "", "", "", "", "5,12"},
  };
  for (const Case& c : cases) {
    LevelDB record;
    record.ConditionTargetFoodID0 = c.key0;
    record.ConditionComplete0 = c.count0;
    record.ConditionTargetFoodID1 = c.key1;
    record.ConditionComplete1 = c.count1;
    record.ConditionTargetFoodID2 = c.key2;
    record.ConditionComplete2 = c.count2;
    EXPECT_EQ(record.ConditionTarget(), c.target);
  }
}

TEST(LevelRecord, MapsMembersByName) {
  // Star1Time is a JSON number and becomes the text "1000", null becomes an empty text, and an
  // unknown member is ignored rather than refused.
  LevelParseResult parsed = parseLevelFile(R"({"LevelDB": {
      "ID": "7", "Movement": "25", "Star1Time": 1000, "MapValue": "0,0,-2",
      "dropconfig1": "1:20;2:20;", "showMaxCountId": null, "Unknown": "x"}})");
  ASSERT_TRUE(parsed.level) << parsed.error;
  const LevelDB& record = parsed.level->LevelDB;
  EXPECT_EQ(record.ID, "7");
  EXPECT_EQ(record.Movement, "25");
  EXPECT_EQ(record.Star1Time, "1000");
  EXPECT_EQ(record.MapValue, "0,0,-2");
  EXPECT_EQ(record.dropconfig1, "1:20;2:20;");
  EXPECT_EQ(record.showMaxCountId, "");
  EXPECT_EQ(record.Star2Time, "") << "absent members stay empty";
}

TEST(LevelRecord, TextsThatAreNoLevelGiveAnErrorNotACrash) {
  // The texts fail at different depths: no valid JSON, a top level that is no object, a key in the
  // wrong case, a LevelDB that is no object, members holding an array or object, and bytes that
  // are not UTF-8.
  const char* texts[] = {
      "",
      "{",
      "[]",
      "\"LevelDB\"",
      R"({"levelDB": {}})",
      R"({"LevelDB": "x"})",
      R"({"LevelDB": {"MapValue": [1]}})",
      R"({"LevelDB": {"Movement": {"a": 1}}})",
      "\xff\xfe{}",
  };
  for (const char* text : texts) {
    LevelParseResult parsed = parseLevelFile(text);
    EXPECT_FALSE(parsed.level) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
}

// Gives each test a small catalogue with the ids -2, 1, 2 and 20, so a map is accepted or refused
// by these rows alone.
class LevelDataTest : public ::testing::Test {
 protected:
  LevelDataTest() {
    assets.set("elimateGrid", boardtest::tableText({{
                                  {{"m_Id", "-2"}, {"layerIndex", "3"}},
                                  {{"m_Id", "1"}, {"layerIndex", "3"}},
                                  {{"m_Id", "2"}, {"layerIndex", "3"}},
                                  {{"m_Id", "20"}, {"layerIndex", "2"}},
                              }}));
  }
  static std::string levelWithMap(const std::string& map) {
    // The map is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes.
    return R"({"LevelDB": {"Movement": "20", "MapValue": ")" + map + R"("}})";
  }
  boardtest::ScopedAssets assets;
};

TEST_F(LevelDataTest, ReadsOnceAndServesFromMemory) {
  // Commas separate cells and an underscore separates keys within a cell. The key 1002 is accepted
  // although the catalogue has no row with that id.
  assets.set("level3", levelWithMap("1,2,0_20,1002"));
  const levelBean* first = gameConstData::getLevelData(3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->LevelDB.MapValue, "1,2,0_20,1002");
  assets.set("level3", levelWithMap("2"));
  // Compares addresses: the very same record is served, and the replaced text goes unnoticed until
  // a reset.
  EXPECT_EQ(gameConstData::getLevelData(3), first);
}

// A new run (engine reset) reads the file again; the record keeps its version for the same text and the same
// catalogue, and is checked and numbered anew when either changed.
TEST_F(LevelDataTest, AResetReadsTheFileAgainAndKeepsTheVersionOfTheSameTextAndCatalogue) {
  assets.set("level3", levelWithMap("1,2,20"));
  ASSERT_NE(gameConstData::getLevelData(3), nullptr);
  const unsigned version = gameConstData::levelDataVersion(3);
  EXPECT_NE(version, 0u);

  engine::reset();
  // Unlike elimateGridInfo::version(), this call does not load anything, so getLevelData must come
  // first in each run.
  EXPECT_EQ(gameConstData::levelDataVersion(3), 0u) << "not read in this run yet";
  const levelBean* again = gameConstData::getLevelData(3);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->LevelDB.MapValue, "1,2,20");
  EXPECT_EQ(again->LevelDB.Movement, "20") << "the whole record, not only its map";
  EXPECT_EQ(gameConstData::levelDataVersion(3), version);

  assets.set("level3", levelWithMap("2,1"));
  engine::reset();
  const levelBean* changed = gameConstData::getLevelData(3);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->LevelDB.MapValue, "2,1");
  EXPECT_NE(gameConstData::levelDataVersion(3), version);

  // The first text is loaded again under the old catalogue, so the refusal that follows can come
  // only from the changed catalogue.
  assets.set("level3", levelWithMap("1,2,20"));
  engine::reset();
  ASSERT_NE(gameConstData::getLevelData(3), nullptr);
  // The same rows without id 20, which the map still uses in its third cell.
  assets.set("elimateGrid", boardtest::tableText({{{{"m_Id", "-2"}, {"layerIndex", "3"}},
                                                   {{"m_Id", "1"}, {"layerIndex", "3"}},
                                                   {{"m_Id", "2"}, {"layerIndex", "3"}}}}));
  engine::reset();
  boardtest::LogCapture log;
  EXPECT_EQ(gameConstData::getLevelData(3), nullptr) << "checked against the new catalogue";
  ASSERT_EQ(log.errors.size(), 1u);
  // rfind with position 0 tests only whether the line starts with this text; what follows is left
  // open.
  EXPECT_EQ(log.errors[0].rfind("level file level3 is refused: unknown element id 20", 0), 0u) << log.errors[0];

  assets.set("level3", "");
  engine::reset();
  EXPECT_EQ(gameConstData::getLevelData(3), nullptr) << "a file gone after a reset gives nothing";
}

TEST_F(LevelDataTest, MissingOrEmptyFileGivesNothingSilently) {
  boardtest::LogCapture log;
  // An empty text is treated like a missing file, not like one that does not parse, so it logs
  // nothing.
  assets.set("level5", "");
  EXPECT_EQ(gameConstData::getLevelData(4), nullptr);
  EXPECT_EQ(gameConstData::getLevelData(5), nullptr);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(LevelDataTest, BrokenFileOrUnknownElementGivesOneErrorLineAndNoLevel) {
  struct Case {
    std::string text;
    std::string expectedStart;
  };
  // Cells are named as (column, row) from 0, so the third value of "1,2,99" is (2, 0). The key
  // "7.3" is looked up as id 7, but the message quotes both. The -1 and 0 in that same map are
  // passed over, although the catalogue has no rows for them.
  const Case cases[] = {
      {"{not json", "level file level9 does not parse: "},
      {levelWithMap("1,2,99"), "level file level9 is refused: unknown element id 99 in key \"99\" at cell (2, 0)"},
      {levelWithMap("1,-1_20,0,7.3"),
       "level file level9 is refused: unknown element id 7 in key \"7.3\" at cell (3, 0)"},
      {levelWithMap("1,3005"), "level file level9 is refused: unknown element id 3005"},
  };
  for (const Case& c : cases) {
    // All cases use level9, so without this reset the outcome of one case could stand in for the
    // next.
    engine::reset();  // a new run: the record is read again
    assets.set("level9", c.text);
    boardtest::LogCapture log;
    EXPECT_EQ(gameConstData::getLevelData(9), nullptr) << c.text;
    ASSERT_EQ(log.errors.size(), 1u) << c.text;
    EXPECT_EQ(log.errors[0].rfind(c.expectedStart, 0), 0u) << log.errors[0];
  }
}

// A level start checks a record once for a catalogue: a new run that reads another catalogue checks it again.
TEST(LevelStartCheck, ANewRunWithAnotherCatalogueChecksTheKeptRecordAgain) {
  boardtest::AuthoredLevels levels;
  levels.add(1, 900, 1, {});
  {
    // The inner scope ends this game before the catalogue changes; the harness created after it
    // starts the new run.
    boardtest::BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(1));
    ASSERT_TRUE(game.board->redLevel(900)) << "a replay of the checked record";
  }
  const std::string catalogue = board::loadBoardText("elimateGrid").value_or("");
  // Cuts the catalogue off just before the row with id 3. If that row were not found, substr would
  // keep the whole text, and the refusal expected below would not come.
  levels.replace("elimateGrid", catalogue.substr(0, catalogue.find("   - m_Id: 3\n")));
  boardtest::BoardHarness game;
  boardtest::LogCapture log;
  // The level file itself is unchanged, so a check result kept from the first run would wrongly
  // let it start.
  EXPECT_FALSE(game.board->StartLevel(1));
  bool named = false;
  // Looks through all error lines, because the refusal need not be the only one or the first.
  for (const std::string& line : log.errors)
    named = named || line.rfind("level file levels/level900.json refused: ", 0) == 0;
  EXPECT_TRUE(named);
}

}  // namespace
