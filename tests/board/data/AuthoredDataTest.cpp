// Checks the level list, level files, element catalogue and timing assets shipped under assets/.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "board/cells/BoardVisualPool.h"
#include "board/data/ConfigCurve.h"
#include "board/data/ConfigSpeed.h"
#include "board/data/ConfigTime.h"
#include "board/data/DropConfig.h"
#include "board/data/MapValue.h"
#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "board/data/gameConstData.h"
#include "board/data/levelInfo.h"
#include "board/rules/BoosterRules.h"
#include "core/util/CommonFunction.h"
#include "platform/motion/MotionAssets.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

// Gives each test the shipped assets for its whole duration and two ways to read them: levels()
// joins the level list with its records, and countElements() tallies what a map names. The tests
// then compare level texts, catalogue rows and timings with one another, so most failures point at
// data and not at code.
class AuthoredData : public ::testing::Test {
 protected:
  boardtest::ScopedRealAssets assets;

  // Every level record of the list, by play level.
  std::map<int, const levelBean*> levels() {
    std::map<int, const levelBean*> found;
    // A record that can't be loaded is stored as null and not left out, so the tests can name the
    // play level it belongs to. The key is the play level m_Id, while cid selects the record.
    for (const levelInfo& row : levelInfo::GetAllInfo(1)) found[row.m_Id] = gameConstData::getLevelData(row.cid);
    return found;
  }

  // Element id -> number of occupants the maps of all levels name (coloured specials count as their colour).
  static void countElements(const LevelDB& record, std::map<int, int>& counts, std::set<int>& layers) {
    // Adds to counts and layers without clearing them, so the caller decides whether they cover
    // one level or all of them.
    board::MapCells cells = board::parseMapValue(record.MapValue);
    for (const auto& column : cells)
      for (const board::MapCell& cell : column)
        for (const std::string& key : cell.keys) {
          int id = board::parseCellKey(key).id;
          // Ids from 1000 up encode a coloured special; they are reduced to their catalogue row so
          // that they count as that colour.
          if (id >= 1000) id = board::decodeSpecialId(id).rowId;
          ++counts[id];
          // Key 0 has already been counted as 0 and only then borrows row 1 for its layer, so the
          // tally still tells random pieces from fixed ones.
          if (id == 0) id = 1;
          // The catalogue numbers layers from 1 and the GRID_ constants from 0, hence the -1. An
          // id without a row is counted but adds no layer.
          if (const elimateGridInfo* row = elimateGridInfo::GetInfoById(id)) layers.insert(row->layerIndex - 1);
        }
  }
};

TEST_F(AuthoredData, EveryListedLevelLoads) {
  ASSERT_GE(levelInfo::maxLevel(), 60);
  // Must exist before levels() runs in the loop header, because the errors of interest are logged
  // while the records load.
  boardtest::LogCapture log;
  for (const auto& [playLevel, record] : levels()) {
    ASSERT_NE(record, nullptr) << "level " << playLevel;
    EXPECT_GT(CommonFunction::ConvertInt(record->LevelDB.Movement), 0) << playLevel;
    int s1 = CommonFunction::ConvertInt(record->LevelDB.Star1Time);
    int s2 = CommonFunction::ConvertInt(record->LevelDB.Star2Time);
    int s3 = CommonFunction::ConvertInt(record->LevelDB.Star3Time);
    // The three star values must be positive and strictly rising; equal neighbours such as 100,
    // 100, 200 fail.
    EXPECT_TRUE(0 < s1 && s1 < s2 && s2 < s3) << playLevel;
    EXPECT_FALSE(record->LevelDB.ConditionTarget().empty()) << playLevel;
  }
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(AuthoredData, TheListGivesEachLevelItsOwnFileAndUnlocksEachBoosterOnce) {
  std::set<int> files;
  std::map<int, int> unlockedAt;  // booster -> play level
  for (const levelInfo& row : levelInfo::GetAllInfo(1)) {
    // insert reports false in second when the file number is already in the set, which is how a
    // file listed under two levels shows up.
    EXPECT_TRUE(files.insert(row.cid).second) << "file " << row.cid << " is listed twice";
    // 0 means that the level unlocks no booster, and many levels may have it; the range and
    // uniqueness checks are for the others.
    if (row.itid == 0) continue;
    EXPECT_TRUE(row.itid >= board::ITEM_CHUIZI && row.itid <= board::ITEM_BOOM) << "level " << row.m_Id;
    EXPECT_TRUE(unlockedAt.emplace(row.itid, row.m_Id).second) << "booster " << row.itid << " unlocked twice";
  }
  for (int booster = board::ITEM_CHUIZI; booster <= board::ITEM_BOOM; ++booster) {
    // Comes before the lookup below, since operator[] on a missing booster would insert a 0 and
    // hide that it is never unlocked.
    ASSERT_TRUE(unlockedAt.count(booster)) << "booster " << booster << " is never unlocked";
    EXPECT_GT(unlockedAt[booster], 1) << "the first level teaches the swap alone";
  }
}

TEST_F(AuthoredData, TheFirstLevelIsAPlainBoardWithColourGoals) {
  // The map is a temporary, but the pointer is copied out of it and the record is not owned by it.
  // A missing level 1 gives null through operator[].
  const levelBean* first = levels()[1];
  ASSERT_NE(first, nullptr);
  // Each cell must hold exactly one key, the random piece "0"; a second key in a cell would bring
  // in an obstacle or a floor.
  for (const auto& column : board::parseMapValue(first->LevelDB.MapValue))
    for (const board::MapCell& cell : column) EXPECT_EQ(cell.keys, std::vector<std::string>{"0"});
  // Goals are joined by '_' and each holds id and count joined by ',': "3,10_5,8" asks for 10 of
  // id 3 and 8 of id 5.
  for (const std::string& item : board::splitText(first->LevelDB.ConditionTarget(), '_')) {
    int id = CommonFunction::ConvertInt(board::splitText(item, ',')[0]);
    EXPECT_TRUE(id >= ID1 && id <= ID6) << "goal " << id;
  }
}

TEST_F(AuthoredData, LevelsTogetherUseEveryElementLayerAndGoalKind) {
  std::map<int, int> counts;
  std::set<int> layers;
  std::set<int> goals;
  for (const auto& [playLevel, record] : levels()) {
    ASSERT_NE(record, nullptr);
    // Counts and layers pile up over all levels here, because it is enough for an element to
    // appear somewhere in the game.
    countElements(record->LevelDB, counts, layers);
    for (const std::string& item : board::splitText(record->LevelDB.ConditionTarget(), '_')) {
      std::vector<std::string> parts = board::splitText(item, ',');
      if (parts.size() == 2) goals.insert(CommonFunction::ConvertInt(parts[0]));
    }
    // Random pieces bring in the colours of the drop weights.
    if (counts[0] > 0)
      for (const board::dropPercent& drop : board::parseDropConfig(record->LevelDB.dropconfig1).entries)
        ++counts[drop.g_id];
  }
  for (const elimateGridInfo& row : elimateGridInfo::GetAllInfo(1)) {
    // These two rows exist for goals alone, so they are looked for among the goal ids and not on
    // the maps.
    bool goalOnly = row.m_Id == ID_SKIL_LBALL || row.m_Id == ID_SKIL_LBALL2;
    if (goalOnly) {
      EXPECT_TRUE(goals.count(row.m_Id)) << "goal kind " << row.m_Id;
    } else {
      // An element that no map names gets a 0 from operator[] and fails this check, so a new
      // catalogue row needs a level that uses it.
      EXPECT_GT(counts[row.m_Id], 0) << "element " << row.m_Id << " is on no map";
    }
  }
  EXPECT_GT(counts[-1], 0);
  EXPECT_GT(counts[0], 0);
  for (int layer : {GRID_ALBUTTOM, GRID_BUTTOM, GRID_CENTER, GRID_TOP, GRID_ALTOP}) EXPECT_TRUE(layers.count(layer));
}

TEST_F(AuthoredData, GoalsNameCatalogueElementsTheMapCanYield) {
  // Elements that spread or are brought in during play may be asked for more often than the map holds them.
  const std::set<int> growing = {ID1,      ID2,          ID3,       ID4,       ID5,           ID6,
                                 ID_SLIME, ID_SLIME_TOP, ID_MEADOW, ID_BUBBLE, ID_SKIL_LBALL, ID_SKIL_LBALL2};
  for (const auto& [playLevel, record] : levels()) {
    ASSERT_NE(record, nullptr);
    // Starts afresh for each level, since a goal has to be met by the map of its own level.
    std::map<int, int> counts;
    std::set<int> layers;
    countElements(record->LevelDB, counts, layers);
    for (const std::string& item : board::splitText(record->LevelDB.ConditionTarget(), '_')) {
      std::vector<std::string> parts = board::splitText(item, ',');
      // Items without both an id and a count are passed over here; they don't count as goals.
      if (parts.size() != 2 || parts[0].empty()) continue;
      int id = CommonFunction::ConvertInt(parts[0]);
      int count = CommonFunction::ConvertInt(parts[1]);
      EXPECT_NE(elimateGridInfo::GetInfoById(id), nullptr) << "level " << playLevel << " goal " << id;
      EXPECT_GT(count, 0) << "level " << playLevel << " goal " << id;
      // For elements that can't multiply, the map sets the limit: a goal of 12 with 10 on the map
      // could never be reached. Those in growing are exempt, so an element that learns to spread
      // must be added there.
      if (!growing.count(id)) {
        EXPECT_LE(count, counts[id]) << "level " << playLevel << " goal " << id;
      }
    }
  }
}

TEST_F(AuthoredData, CatalogueAgreesWithTheElementRules) {
  // One expectation about a catalogue row. The lambdas capture nothing and so convert to the plain
  // function pointer in holds, which lets the whole table be a constant array; what is printed
  // when a row disagrees.
  struct Fact {
    int id;
    int layer;
    const char* what;
    bool (*holds)(const elimateGridInfo&);
  };
  auto falls = [](const elimateGridInfo& r) { return r.isCanDrop && r.isCanUse && r.middleDrop; };
  const Fact facts[] = {
      {-2, GRID_CENTER, "no cell: nothing usable",
       [](const elimateGridInfo& r) { return !r.isCanUse && !r.isCanPass; }},
      {-3, GRID_CENTER, "frameless cell: pieces pass",
       [](const elimateGridInfo& r) { return !r.isCanUse && r.isCanPass; }},
      {ID1, GRID_CENTER, "colour: matches, falls, swaps, hits the floor below",
       [](const elimateGridInfo& r) {
         // rfind with position 0 can match only at the start, so this asks whether the object name
         // begins with "FruitItem0".
         return r.isCanElimate && r.isCanDrop && r.isCanUse && r.middleDrop && r.CanClick && r.isRemoveBottom &&
                r.beEliminated && r.skillElimate && r.isRefresh && r.objName.rfind("FruitItem0", 0) == 0;
       }},
      {ID_RAINBOOM, GRID_CENTER, "rainbow: falls and fires, never matches by colour",
       [](const elimateGridInfo& r) {
         return !r.isCanElimate && r.isCanDrop && r.middleDrop && r.skillElimate && r.CanClick;
       }},
      {ID_SAND, GRID_CENTER, "sand: hit points from its key", [](const elimateGridInfo& r) { return r.typeExt == 1; }},
      {ID_FROSTING, GRID_CENTER, "frosting: hit points from its key",
       [](const elimateGridInfo& r) { return r.typeExt == 1; }},
      {ID_SLIME, GRID_CENTER, "slime: does not fall, cleared beside matches",
       [](const elimateGridInfo& r) { return !r.isCanDrop && r.IsPangxiao && r.beEliminated && !r.isCanElimate; }},
      {ID_CAT_WINDOW, GRID_CENTER, "cat window: two states by hit points",
       [](const elimateGridInfo& r) {
         // Looks for the text of an entry numbered 2 in the list of visuals, so that the window
         // has a look for its second hit point.
         return r.IsPangxiao && r.typeExt == 1 && r.strMore.find("2,") != std::string::npos;
       }},
      {ID_STONE, GRID_CENTER, "stone: swappable", [](const elimateGridInfo& r) { return r.CanClick && r.isCanUse; }},
      {ID_TROPHY, GRID_CENTER, "trophy: clears itself when free",
       [](const elimateGridInfo& r) { return r.isAutoElimate == 1 && r.CanClick && r.beEliminated; }},
      {ID_ESCAPE, GRID_CENTER, "escapee: falls and clears on an exit",
       [](const elimateGridInfo& r) { return r.isAutoElimate == 1 && r.isCanDrop && r.middleDrop && !r.skillElimate; }},
      {ID_ESCAPESIGN, GRID_ALTOP, "exit: triggers escapees",
       [](const elimateGridInfo& r) { return r.isAutoElimate == 2 && r.middleDrop; }},
      {ID_MEADOW, GRID_BUTTOM, "meadow", [](const elimateGridInfo& r) { return !r.beEliminated; }},
      {FLOOR, GRID_BUTTOM, "floor: hit points",
       [](const elimateGridInfo& r) { return r.beEliminated && r.typeExt == 1; }},
      {ID_POPSICLE_BG, GRID_BUTTOM, "popsicle ice", [](const elimateGridInfo& r) { return r.beEliminated; }},
      {ID_POPSICLE, GRID_ALBUTTOM, "popsicle: body with five shapes",
       [](const elimateGridInfo& r) {
         // The same kind of search for entry 5, so that the list reaches the fifth shape; gridSize
         // must be filled because the body covers more than its own cell.
         return !r.gridSize.empty() && r.typeExt == 1 && r.strMore.find("5,") != std::string::npos;
       }},
      {ID_CREATEDROP, GRID_ALBUTTOM, "spawner", [](const elimateGridInfo& r) { return !r.beEliminated; }},
      {ID_MOUSE_HOLE, GRID_ALBUTTOM, "mouse hole", [](const elimateGridInfo& r) { return !r.beEliminated; }},
      {ID_RIVER, GRID_ALBUTTOM, "river", [](const elimateGridInfo& r) { return !r.beEliminated; }},
      {ID_RIVERBOAT, GRID_ALBUTTOM, "river boat", [](const elimateGridInfo& r) { return !r.beEliminated; }},
      {ICE, GRID_TOP, "ice: holds the piece and stops its match",
       [](const elimateGridInfo& r) { return r.isCheckCenter && r.isCanUse && !r.CanClick && !r.middleDrop; }},
      {IRONCHAIN, GRID_TOP, "chain: holds the piece, takes its hit",
       [](const elimateGridInfo& r) { return !r.CanClick && !r.middleDrop && !r.isCheckCenter && r.beEliminated; }},
      {ID_BUBBLE, GRID_TOP, "bubble", [](const elimateGridInfo& r) { return r.beEliminated && r.CanClick; }},
      {ID_SLIME_TOP, GRID_TOP, "slime cover: hit points from its key",
       [](const elimateGridInfo& r) { return r.typeExt == 1 && r.isCheckCenter && r.isCanUse; }},
      {CREAMGLASS, GRID_TOP, "cream dome: rides along with its piece",
       [](const elimateGridInfo& r) { return r.isFollow && r.middleDrop && r.CanClick; }},
      {ID_TRANSFERGATE, GRID_ALTOP, "portal: pieces fall through",
       [](const elimateGridInfo& r) { return r.middleDrop && r.CanClick; }},
      {ID_TRANSFERGATE2, GRID_ALTOP, "portal", [](const elimateGridInfo& r) { return r.middleDrop && r.CanClick; }},
      {Id_EXTENDED_TERRAIN, GRID_ALTOP, "terrain", [](const elimateGridInfo& r) { return r.middleDrop && r.CanClick; }},
  };
  for (const Fact& fact : facts) {
    const elimateGridInfo* row = elimateGridInfo::GetInfoById(fact.id);
    // Ends the test here if the row is missing, because the lines below dereference it.
    ASSERT_NE(row, nullptr) << fact.id;
    EXPECT_EQ(row->layerIndex - 1, fact.layer) << fact.id << " " << fact.what;
    EXPECT_TRUE(fact.holds(*row)) << fact.id << " " << fact.what;
  }
  // ID1 has the full set of checks in the table; this loop makes sure that the colours up to ID6
  // fall like it. It relies on the six ids being consecutive.
  for (int colour = ID1; colour <= ID6; ++colour) EXPECT_TRUE(falls(*elimateGridInfo::GetInfoById(colour)));
}

TEST_F(AuthoredData, HitPointElementsHaveAVisualAndASoundForEveryLevel) {
  for (const elimateGridInfo& row : elimateGridInfo::GetAllInfo(1)) {
    // typeExt 1 marks the rows whose keys carry hit points. The popsicle has it too but uses its
    // list for body shapes, so it is left out.
    if (row.typeExt != 1 || row.m_Id == ID_POPSICLE) continue;
    std::vector<std::string> visuals = board::splitText(row.strMore, ';');
    for (std::size_t k = 0; k < visuals.size(); ++k) {
      std::vector<std::string> parts = board::splitText(visuals[k], ',');
      ASSERT_EQ(parts.size(), 2u) << row.m_Id;
      // The list must be numbered 1, 2, 3 without gaps: in "1,a;2,b" the entry at k = 1 has to
      // start with 2. Swapped or skipped entries fail.
      EXPECT_EQ(CommonFunction::ConvertInt(parts[0]), static_cast<int>(k + 1)) << row.m_Id;
    }
    // A single sound serves every hit point level, whereas a list is indexed by hit points and
    // yields no sound past its end. Three visuals with two sounds would therefore leave one level
    // silent.
    std::size_t sounds = board::splitText(row.soundEffect, ';').size();
    EXPECT_TRUE(sounds == 1 || sounds >= visuals.size()) << row.m_Id;
  }
}

TEST_F(AuthoredData, TimingsLetTheBoardSettle) {
  const ConfigSpeed* speed = ConfigSpeed::i();
  const ConfigTime* times = ConfigTime::i();
  const ConfigCurve* curve = ConfigCurve::i();
  // Checked together and fatally, as the expectations below dereference all three assets.
  ASSERT_TRUE(speed && times && curve);
  EXPECT_GT(speed->dropOneGridTime, 0);
  for (float t : {times->normal_elementTime, times->m_RocketMove, times->h_jiangeTime, times->H_V_elementTime,
                  times->boom_elementTime, times->three_H_V_elementTime, times->double_boom_elementTime,
                  times->raniBoom_elementTime, times->skill_Gather_together})
    EXPECT_GT(t, 0);
  EXPECT_GT(curve->exchageTime, 0);
  // The drop curve needs at least one key to give a falling piece a course.
  EXPECT_FALSE(curve->m_Drop.empty());
}

TEST_F(AuthoredData, EveryAnimationTheBoardWaitsOnHasADuration) {
  std::ifstream in(std::string(MATCH3_ASSETS_DIR) + "/" + board::boardAssetPath("BoardAnimations"));
  // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
  // throw, and the is_object check then reports it.
  nlohmann::json animations = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(animations.is_object());
  for (const char* clip :
       {"element_bounce", "element_fall", "element_clear", "shouji", "shuaxin1_ani", "shuaxin2_ani", "qipanzhenping"})
    EXPECT_GT(animations["clips"].value(clip, 0.0), 0) << clip;
  // Skeleton and track pairs, gone through twice: first in the raw file, then in the data the
  // motion library hands out, so a track that is authored but lost on loading is caught as well.
  const std::pair<const char*, const char*> tracks[] = {
      {"gridElimate", "xiaochu"},        {"lineSpine", "animation"},  {"rainBoomSpine", "animation"},
      {"ButterflySpine", "zhakai"},      {"ItemChuizi", "chui"},      {"SkillOOSpine", "Ski11_Combine2"},
      {"haixing", "haixing1shouchuang"}, {"yunibingkuai", "chuxian"}, {"JieSuanSpine", "partytime"},
  };
  for (const auto& [skeleton, track] : tracks)
    EXPECT_GT(animations["skeletons"][skeleton][track].value("duration", 0.0), 0) << skeleton << " " << track;
  // And the way the occupants' skeleton stand-ins read them.
  board::ensureBoardVisualAssets();
  for (const auto& [skeleton, track] : tracks) {
    std::shared_ptr<const motion::SkeletonData> data = motion::loadSkeleton(skeleton);
    ASSERT_TRUE(data) << skeleton;
    const motion::SkeletonAnimation* animation = data->findAnimation(track);
    // A track that is absent must end the test here, before its duration is read through the
    // pointer.
    ASSERT_NE(animation, nullptr) << skeleton << " " << track;
    EXPECT_GT(animation->duration, 0) << skeleton << " " << track;
  }
  // The skins the occupants set.
  const std::pair<const char*, const char*> skins[] = {
      {"transferGate", "jin"}, {"transferGate2", "chu"},          {"river", "shuzhezuo"},
      {"riverboat", "xiayou"}, {"yunibingkuai", "yunibingkuai3"},
  };
  for (const auto& [skeleton, skin] : skins) {
    std::shared_ptr<const motion::SkeletonData> data = motion::loadSkeleton(skeleton);
    ASSERT_TRUE(data) << skeleton;
    // Skins are set by name while the game runs, and the cover builds its name from the hit
    // points, as in "yunibingkuai3", so a skin missing from the data would only show up in play.
    EXPECT_TRUE(data->hasSkin(skin)) << skeleton << " " << skin;
  }
}

}  // namespace
