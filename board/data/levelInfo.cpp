// The hand-written members of the generated levelInfo (see levelInfoMembers.h).
#include "board/data/levelInfo.h"

#include <string>

#include "board/BoardLog.h"

int levelInfo::maxLevel() {
  Reslove();
  return table().ListDic.size() > 1 ? static_cast<int>(table().ListDic[1].rows.size()) : 0;
}

int levelListRowFor(int playLevel, int maxLevel) {
  if (playLevel <= maxLevel || maxLevel < 2) return playLevel;
  int half = maxLevel / 2;
  // Play levels are positive; the remainder stays in 0..half-1 for any id past the end.
  return half + (playLevel - maxLevel) % half + 1;
}

const levelInfo* levelInfo::GetInfoById(int id) {
  int row = levelListRowFor(id, maxLevel());
  for (const auto& dic : table().ListDic)
    if (const levelInfo* info = dic.find(row)) return info;
  board::logDebug(" level    无法找到 id = " + std::to_string(row));
  return nullptr;
}

void levelInfo::resetForTest() {
  table().reset();
}
