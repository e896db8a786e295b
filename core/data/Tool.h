#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/Singleton.h"
#include "core/util/Vectors.h"

namespace engine {
class SceneObject;
}

// Small game tools beside the profile: Unix time, the stored user id, the video-watch counter,
// the level that unlocks each booster, angle operations and handing objects back to effect pools.
class Tool : public Singleton<Tool> {
 public:
  static constexpr int oneDayTime = 86400;  // seconds per day

  // Whole seconds since 1970-01-01 00:00 UTC.
  std::int32_t getSystemTime() const;
  // The stored user id, or the empty text.
  std::string UsedId() const;
  // n decimal digits, each drawn from 0 to 7 by the engine's random source (the top of the draw, 8, is
  // excluded); the text is written to the debug log.
  std::string getRandomstr(int n) const;

  int LookVideoTimes() const;
  // Adds to the stored count.
  void LookVideoTimes(int add);

  // Refills the booster -> unlock level map from the level list's first sheet.
  void reloveLevelInfo();
  // The play level that unlocks the booster; 0 when no level names it.
  int getItemUnlockLevelId(int itemId);

  // Degrees of the vector from a to b, -180 to 180; the vector is kept in p.
  float PointToAngle(Vector3 a, Vector3 b);
  // That angle in 0..360 snapped to a multiple of 45 (each sector runs from 22.5 below it up to
  // just under 22.5 above it); 0 from 337.5 up.
  int GetSnappedDirection(Vector3 a, Vector3 b);
  static float Angle180To360(float angle);

  // Hands the object back to the named effect pool; nothing for a missing object.
  void setObjToObjPool(std::string_view poolName, engine::SceneObject* object) const;

  std::unordered_map<int, int> itemUnlockDic;  // booster id -> play level
  Vector3 p{};
};
