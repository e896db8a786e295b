// GameControll: level start and game states.
#include <algorithm>

#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/data/TextSplit.h"
#include "board/data/gameConstData.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/SceneObject.h"

namespace {

// Goals from the record's goal text: items "key,count" joined by "_"; an item whose key is empty or "0",
// or that does not have two parts, makes no goal.
std::vector<LevelGoal> goalsOf(const LevelDB& record) {
  std::vector<LevelGoal> goals;
  for (const std::string& item : board::splitText(record.ConditionTarget(), '_')) {
    std::vector<std::string> parts = board::splitText(item, ',');
    if (parts.size() != 2 || parts[0].empty() || parts[0] == "0") continue;
    goals.push_back({CommonFunction::ConvertInt(parts[0]), CommonFunction::ConvertInt(parts[1])});
  }
  return goals;
}

}  // namespace

bool GameControll::StartLevel(int id) {
  // A list without the row tries the next play levels, but never more often than the list has rows.
  int tries = std::max(levelInfo::maxLevel(), 1) + 1;
  for (int level = id; tries-- > 0; ++level) {
    const levelInfo* row = levelInfo::GetInfoById(level);
    if (!row) continue;
    mPlayLevelId = level;
    _lvlInfo = *row;
    if (!redLevel(row->cid)) return false;
    ChangeGameState(STATE_GAME);
    return true;
  }
  board::logError("no level-list row for play level " + std::to_string(id) + " or the levels after it");
  return false;
}

bool GameControll::redLevel(int cid) {
  currentLevelId = cid;
  const levelBean* record = gameConstData::getLevelData(cid);
  if (!record) {
    board::logError("关卡ID" + std::to_string(cid) + "没有数据");
    return false;
  }
  _levelBean = record;
  gold = 10;
  score = 0;
  gameStar = 0;
  comboNum = 0;
  hadMove = false;
  isOver = false;
  isStop = false;
  isRefresh = false;
  tempTipTime = 0;
  const LevelDB& level = record->LevelDB;
  dropList = board::parseDropConfig(level.dropconfig1);
  initBylevelId(level.MapValue);
  BusyCounters::reset();
  moveStep = CommonFunction::ConvertInt(level.Movement);
  starScoreList = {CommonFunction::ConvertInt(level.Star1Time), CommonFunction::ConvertInt(level.Star2Time),
                   CommonFunction::ConvertInt(level.Star3Time)};
  goals = goalsOf(level);
  return true;
}

void GameControll::ChangeGameState(Game_State state) {
  m_state = state;
  bool boardShown = state == STATE_GAME || state == STATE_GUIDE || state == STATE_REFRESHGRID;
  if (engine::SceneObject* root = parentTran.get()) root->setActive(boardShown);
}
