/*
 * Checks the validation of level records and what the level start does with its verdict.
 * checkLevel returns nothing for an acceptable record, otherwise a fault holding a field name and
 * a text. The table test overwrites one member of a known good record at a time and runs it
 * against a small hand-built catalogue. Later tests use the shipped data, or put authored levels
 * and damaged catalogues in place before a board is built and started.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "board/GameControll.h"
#include "board/data/BoardAssets.h"
#include "board/data/LevelDB.h"
#include "board/data/elimateGridInfo.h"
#include "board/data/gameConstData.h"
#include "board/data/levelInfo.h"
#include "board/rules/LevelCheck.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/AutoPlayer.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

// Colours 1..6, the cells without square or frame, ice (20) and bubbles (67); 99 is filed on no layer.
class SmallCatalogue {
 public:
  SmallCatalogue() {
    for (int id : {-3, -2, 1, 2, 3, 4, 5, 6, 17, 67}) add(id, 3);
    add(20, 2);
    add(99, 12);
  }
  // The returned function holds a pointer to this object, so the catalogue must outlive it. Using
  // find keeps a lookup of an unknown id from creating a row, which would make that id look known.
  board::CatalogueLookup lookup() const {
    return [this](int id) -> const elimateGridInfo* {
      auto it = rows_.find(id);
      return it == rows_.end() ? nullptr : &it->second;
    };
  }

 private:
  void add(int id, int layer) {
    rows_[id].m_Id = id;
    rows_[id].layerIndex = layer;
  }
  std::map<int, elimateGridInfo> rows_;
};

// Builds the 81 cells of a map: one first cell and 80 copies of the other. Giving cell 0 its own
// value lets a case damage a single cell whose index the fault must name. Dropping the two leading
// characters of mapOf("0") removes one cell and leaves 80.
std::string mapOf(const std::string& cell, const std::string& first = "0") {
  std::string map = first;
  for (int i = 1; i < 81; ++i) map += "," + cell;
  return map;
}

// The base that the cases alter, so it has to pass unaltered. Its third goal pairs element -1 with
// a count of 0, which is accepted there, although a count of 0 is refused for the first goal with
// its real element.
LevelDB playableLevel() {
  LevelDB level;
  level.ID = "1";
  level.Movement = "20";
  level.ConditionType = "1";
  level.ConditionTargetFoodID0 = "1";
  level.ConditionComplete0 = "15";
  level.ConditionTargetFoodID1 = "20";
  level.ConditionComplete1 = "5";
  level.ConditionTargetFoodID2 = "-1";
  level.ConditionComplete2 = "0";
  level.MapValue = mapOf("0");
  level.dropconfig1 = "1:20;2:20;3:20;4:20;5:20;6:0";
  level.showMaxCountId = "0";
  level.showMaxCountNum = "0";
  return level;
}

// One altered member and the expected verdict. The field is compared as a prefix and the fault as
// a substring, so a row needs to give only the telling part of either.
struct Case {
  const char* member;
  std::string value;
  const char* field;  // the field the refusal names; nullptr: the level is accepted
  const char* fault;  // a part of the fault text
};

// The drop rows mark the limits of the weights. 50 of 100 is exactly half and passes, 85 of 100
// does not. A repeated colour counts once and a weight of 0 not at all towards the three colours.
// 2147483645 + 1 + 1 still fits an int, so that row is refused for its share, while 2147483647
// twice plus 1 is refused for its sum. An entry for 0 lifts the three-colour demand but not the
// share limit: in "0:10;1:20" colour 1 has 20 of 30.
const Case kCases[] = {
    // moves
    {"Movement", "-5", "Movement", "\"-5\" is not a number of moves"},
    {"Movement", "0", "Movement", "from 1 to 999"},
    {"Movement", "", "Movement", "\"\""},
    {"Movement", "twenty", "Movement", "\"twenty\""},
    {"Movement", "99999999999999999999", "Movement", "moves"},
    {"Movement", "1e308", "Movement", "moves"},
    {"Movement", " 20", "Movement", "moves"},
    {"Movement", "1000", "Movement", "moves"},
    {"Movement", "999", nullptr, ""},
    // condition and goals
    {"ConditionType", "7", "ConditionType", "no known condition type"},
    {"ConditionType", "", nullptr, ""},
    {"ConditionTargetFoodID0", "55", "ConditionTargetFoodID0", "element 55 is not in the element catalogue"},
    {"ConditionTargetFoodID0", "abc", "ConditionTargetFoodID0", "not an element id"},
    {"ConditionTargetFoodID0", "99999999999", "ConditionTargetFoodID0", "not an element id"},
    {"ConditionTargetFoodID0", "-1", nullptr, ""},
    {"ConditionTargetFoodID0", "67.2", nullptr, ""},
    {"ConditionTargetFoodID0", "99", "element catalogue", "layerIndex 12"},
    {"ConditionComplete0", "0", "ConditionComplete0", "goal count from 1 to 9999"},
    {"ConditionComplete0", "many", "ConditionComplete0", "\"many\""},
    {"ConditionComplete0", "2147483648", "ConditionComplete0", "goal count"},
    // map
    {"MapValue", mapOf("0").substr(2), "MapValue", "80 cells, not 81"},
    {"MapValue", mapOf("0") + ",0", "MapValue", "82 cells, not 81"},
    {"MapValue", "", "MapValue", "1 cells"},
    {"MapValue", mapOf("0", "99999999999"), "MapValue cell 0 (column 0, row 0)", "not an element id in the int range"},
    {"MapValue", mapOf("0", "20.99999999999"), "MapValue cell 0", "parameter"},
    {"MapValue", mapOf("0", "ice"), "MapValue cell 0", "\"ice\""},
    {"MapValue", mapOf("0", "0_55"), "MapValue cell 0", "names no element"},
    {"MapValue", mapOf("0", "-7"), "MapValue cell 0", "names no element"},
    {"MapValue", mapOf("0", "3055"), "MapValue cell 0", "names no element"},
    {"MapValue", mapOf("-2", "0_20.2"), nullptr, ""},
    {"MapValue", mapOf("0", "1003_-1_67"), nullptr, ""},
    {"MapValue", mapOf("0", ""), nullptr, ""},
    // drops
    {"dropconfig1", "1:20", "dropconfig1", "fewer than three colours"},
    {"dropconfig1", "1:20;2:20", "dropconfig1", "fewer than three colours"},
    {"dropconfig1", "1:20;2:20;3:0", "dropconfig1", "fewer than three colours"},
    {"dropconfig1", "1:20;1:30;2:5", "dropconfig1", "fewer than three colours"},
    {"dropconfig1", "1:2147483645;2:1;3:1", "dropconfig1", "more than half of the time"},
    {"dropconfig1", "1:85;2:8;3:7", "dropconfig1", "more than half of the time"},
    {"dropconfig1", "1:50;2:25;3:25", nullptr, ""},
    {"dropconfig1", "1:0;2:0", nullptr, ""},
    {"dropconfig1", "1:99999999999;2:2147483647;3:2147483647", "dropconfig1", "weight that is not from 0"},
    {"dropconfig1", "2:2147483647;3:2147483647;4:1", "dropconfig1", "add up past 2147483647"},
    {"dropconfig1", "1:20;2:-5;3:20", "dropconfig1", "weight"},
    {"dropconfig1", "1:20;2:20;8:20", "dropconfig1", "element 8 is not in the element catalogue"},
    {"dropconfig1", "1:20;2", "dropconfig1", "\"2\" is not an element id and a weight"},
    {"dropconfig1", "1:20;x:20", "dropconfig1", "not an element id and a weight"},
    {"dropconfig1", "1:20;2:20;3:20;", nullptr, ""},
    {"dropconfig1", "", nullptr, ""},
    {"dropconfig1", "0:50", nullptr, ""},
    {"dropconfig1", "0:10;1:20", "dropconfig1", "more than half of the time"},
    // the element fed by count
    {"showMaxCountId", "55", "showMaxCountId", "not in the element catalogue"},
    {"showMaxCountId", "67", nullptr, ""},
    {"showMaxCountNum", "500", nullptr, ""},  // no counted element: the count is carried
};

TEST(LevelCheck, DamagedLevelRecordsAreRefusedNamingTheFieldAndTheFault) {
  SmallCatalogue catalogue;
  // If the base record were refused, the refusals below would prove nothing about the altered
  // member.
  ASSERT_FALSE(board::checkLevel(playableLevel(), catalogue.lookup()));
  for (const Case& c : kCases) {
    // A new copy for each row keeps the damage of one row out of the next.
    LevelDB level = playableLevel();
    *level.member(c.member) = c.value;
    if (std::string(c.member) == "showMaxCountNum") level.showMaxCountId = "0";
    std::optional<board::LevelFault> fault = board::checkLevel(level, catalogue.lookup());
    // Cuts the value to 30 characters, as a whole map would swamp the failure message.
    const std::string shown = std::string(c.member) + " = " + c.value.substr(0, 30);
    if (!c.field) {
      EXPECT_FALSE(fault) << shown << ": " << (fault ? fault->field + ": " + fault->fault : "");
      continue;
    }
    // Has to be an ASSERT: the lines after it dereference the fault.
    ASSERT_TRUE(fault) << shown;
    EXPECT_EQ(fault->field.substr(0, std::string(c.field).size()), c.field) << shown << ": " << fault->field;
    EXPECT_NE(fault->fault.find(c.fault), std::string::npos) << shown << ": " << fault->fault;
  }
}

TEST(LevelCheck, ACountedElementNeedsACountTheBoardCanHold) {
  SmallCatalogue catalogue;
  LevelDB level = playableLevel();
  // A real element is needed here, since with id 0 the count is carried without a check, as the
  // row with 500 shows. The board has 81 cells, so 82 is the first count that cannot fit.
  level.showMaxCountId = "67";
  for (const char* count : {"82", "-1", "lots"}) {
    level.showMaxCountNum = count;
    std::optional<board::LevelFault> fault = board::checkLevel(level, catalogue.lookup());
    ASSERT_TRUE(fault) << count;
    EXPECT_EQ(fault->field, "showMaxCountNum");
  }
}

TEST(LevelCheck, ACatalogueWithoutTheColourPiecesRefusesEveryLevel) {
  // The record itself is good, so the blame must fall on the catalogue and not on a field of the
  // level.
  const board::CatalogueLookup none = [](int) -> const elimateGridInfo* { return nullptr; };
  std::optional<board::LevelFault> fault = board::checkLevel(playableLevel(), none);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->field, "element catalogue");
  EXPECT_NE(fault->fault.find("colour piece 1"), std::string::npos);
  EXPECT_EQ(board::levelRefusalLine("levels/level4.json", *fault),
            "level file levels/level4.json refused: element catalogue: " + fault->fault);
}

// Reads a shipped asset byte for byte, in binary mode so that line ends stay as they are. A file
// that cannot be opened yields an empty string.
std::string shippedText(const std::string& id) {
  std::ifstream in(std::string(MATCH3_ASSETS_DIR) + "/" + board::boardAssetPath(id), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LevelCheck, EveryShippedLevelPasses) {
  boardtest::ScopedRealAssets assets;
  int checked = 0;
  for (const levelInfo& row : levelInfo::GetAllInfo(1)) {
    const levelBean* record = gameConstData::getLevelData(row.cid);
    ASSERT_NE(record, nullptr) << row.cid;
    // Uses the real element table, so a shipped level naming an element that the table lacks fails
    // here.
    std::optional<board::LevelFault> fault = board::checkLevel(record->LevelDB, &elimateGridInfo::findById);
    EXPECT_FALSE(fault) << "level" << row.cid << ": " << fault->field << ": " << fault->fault;
    ++checked;
  }
  // Without this, an empty level list would pass with nothing checked.
  EXPECT_GT(checked, 0);
}

// The running level start: a refused level is not started, the board keeps its state, and one line says why.
TEST(LevelCheck, TheLevelStartRefusesADamagedRecordWithOneLine) {
  struct Start {
    std::map<std::string, std::string> fields;
    const char* line;
  };
  const Start starts[] = {
      {{{"Movement", "-5"}}, "level file levels/level901.json refused: Movement: \"-5\" is not a number of moves"},
      {{{"dropconfig1", "1:20"}}, "level file levels/level901.json refused: dropconfig1: \"1:20\" drops fewer"},
      {{{"dropconfig1", "1:85;2:8;3:7"}},
       "level file levels/level901.json refused: dropconfig1: \"1:85;2:8;3:7\" drops one colour more than half"},
      {{{"ConditionTargetFoodID0", "4242"}},
       "level file levels/level901.json refused: ConditionTargetFoodID0: element 4242 is not in"},
  };
  for (const Start& s : starts) {
    boardtest::AuthoredLevels levels;
    // Play level 1 uses level file 900 and stays intact; play level 2 uses file 901 and carries
    // the damage. The two numberings differ on purpose in the checks below, where mPlayLevelId is
    // 1 and currentLevelId is 900.
    levels.add(1, 900, 1, {});
    levels.add(2, 901, 1, s.fields);
    boardtest::BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(1));
    // Drops what the good start reported, so that anything in the trace afterwards comes from the
    // refused ones.
    game.trace.clear();
    boardtest::LogCapture log;
    EXPECT_FALSE(game.board->StartLevel(2)) << s.line;
    // Takes the second way in, by level file number instead of play level. Both calls must refuse
    // and log once, which makes the two errors counted below.
    EXPECT_FALSE(game.board->redLevel(901)) << s.line;
    EXPECT_EQ(game.board->mPlayLevelId, 1);
    EXPECT_EQ(game.board->currentLevelId, 900);
    EXPECT_EQ(game.board->m_state, STATE_GAME);
    EXPECT_TRUE(game.trace.lines().empty()) << "nothing reported";
    ASSERT_EQ(log.errors.size(), 2u) << "one line per refused start";
    // rfind with position 0 tests for a prefix; the table holds only the start of the expected
    // line.
    EXPECT_EQ(log.errors[0].rfind(s.line, 0), 0u) << log.errors[0];
  }
}

// Records at the edge of what is accepted still come to an end when played.
TEST(LevelCheck, AcceptedRecordsAtTheEdgeArePlayedToAnEnd) {
  // Values just inside the limits: the smallest weights for three colours, a colour at exactly
  // half, a single colour at 20 of 80 beside an entry for 0, no drops and no condition at all, and
  // one move against the highest goal count.
  const std::map<std::string, std::string> edges[] = {
      {{"dropconfig1", "1:1;2:1;3:1"}},
      {{"dropconfig1", "1:50;2:25;3:25"}},
      {{"dropconfig1", "0:60;1:20"}},
      {{"dropconfig1", ""}, {"ConditionType", ""}},
      {{"Movement", "1"}, {"ConditionComplete0", "9999"}},
  };
  for (const auto& fields : edges) {
    boardtest::AuthoredLevels levels;
    levels.add(1, 900, 1, fields);
    boardtest::BoardHarness game(5);
    boardtest::AutoPlayer player(game, 5);
    const boardtest::AutoPlayResult result = player.play(1, 60 * 600);
    // Asks for an end, not a win: a single move against a goal of 9999 is there to run out of
    // moves.
    EXPECT_TRUE(result.finished) << fields.begin()->first << " = " << fields.begin()->second;
  }
}

TEST(LevelCheck, ADamagedCatalogueRefusesTheLevelStart) {
  const std::string catalogue = shippedText("elimateGrid");
  // Keeps the rows before element 3. The search text must match the asset exactly, indentation
  // included: if it were not found, substr would return the whole, undamaged catalogue.
  const std::string halfRows = catalogue.substr(0, catalogue.find("   - m_Id: 3\n"));
  for (const std::string& damaged : {std::string(), std::string("\xff\xfe garbage"), halfRows}) {
    boardtest::AuthoredLevels levels;
    levels.add(1, 900, 1, {});
    levels.replace("elimateGrid", damaged);
    boardtest::BoardHarness game;
    boardtest::LogCapture log;
    EXPECT_FALSE(game.board->StartLevel(1));
    EXPECT_EQ(game.board->m_state, STATE_ONMAIN);
    // Looks through all logged errors for the refusal, so other lines about the damaged table do
    // not fail the test.
    bool named = false;
    for (const std::string& line : log.errors)
      named = named || line.rfind("level file levels/level900.json refused: element catalogue: ", 0) == 0;
    // The size identifies the failing variant: 0 is the empty catalogue, 10 the garbage bytes.
    EXPECT_TRUE(named) << damaged.size();
  }
}

}  // namespace
