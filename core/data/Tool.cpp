/*
 * Offers small helpers that mostly read through to LocalData, the installed level list or the
 * effect pools. The only state kept here is the booster map, filled on the first lookup, and the
 * last vector measured by PointToAngle.
 */
#include "core/data/Tool.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "core/data/LevelList.h"
#include "core/data/LocalData.h"
#include "core/data/LocalKey.h"
#include "core/data/ProfileServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"

std::int32_t Tool::getSystemTime() const {
  using namespace std::chrono;
  return static_cast<std::int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::string Tool::UsedId() const {
  return LocalData::GetString(LocalKey::UserId, "");
}

std::string Tool::getRandomstr(int n) const {
  std::string digits;
  for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + engine::random::range(0, 8));
  engine::logInfo(digits);
  return digits;
}

int Tool::LookVideoTimes() const {
  return LocalData::GetInt(LocalKey::LookVideoNums, 0);
}

void Tool::LookVideoTimes(int add) {
  LocalData::SetInt(LocalKey::LookVideoNums, LookVideoTimes() + add);
}

void Tool::reloveLevelInfo() {
  // Cleared before the list is checked, so without a list the map ends empty and the next lookup
  // tries again.
  itemUnlockDic.clear();
  LevelList* list = LevelList::installed();
  if (!list) return;
  // When several rows name the same booster, the last one in list order wins.
  for (const LevelListRow& row : list->firstSheetRows())
    if (row.itid > 0) itemUnlockDic[row.itid] = row.m_Id;
}

int Tool::getItemUnlockLevelId(int itemId) {
  // Only an empty map triggers a load; after another list is installed, reloveLevelInfo must be
  // called to replace the old entries.
  if (itemUnlockDic.empty()) reloveLevelInfo();
  auto it = itemUnlockDic.find(itemId);
  return it == itemUnlockDic.end() ? 0 : it->second;
}

float Tool::PointToAngle(Vector3 a, Vector3 b) {
  p = b - a;
  return static_cast<float>(std::atan2(p.y, p.x) * 180.0 / std::numbers::pi);
}

int Tool::GetSnappedDirection(Vector3 a, Vector3 b) {
  float angle = PointToAngle(a, b);
  // Moves the lower half-turn to 180..360: -45 becomes 315, inside the sector from 292.5 up to
  // 337.5.
  if (angle < 0) angle += 360;
  for (int direction = 0; direction < 360; direction += 45)
    if (angle >= direction - 22.5f && angle < direction + 22.5f) return direction;
  // Reached from 337.5 up, where the 315 sector has ended: 350 snaps to 0.
  return 0;
}

// For angles as PointToAngle returns them: -90 becomes 270, while 180 stays 180.
float Tool::Angle180To360(float angle) {
  return angle >= 0 && angle <= 180 ? angle : angle + 360;
}

void Tool::setObjToObjPool(std::string_view poolName, engine::SceneObject* object) const {
  // The pool takes a reference, so null has to be ruled out first.
  if (!object || object->isDestroyed()) return;
  if (ProfileEffectPools* pools = ProfileEffectPools::installed()) pools->addGameObjPool(poolName, *object);
}
