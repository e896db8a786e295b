#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/util/Vectors.h"
#include "platform/engine/Handle.h"
#include "platform/motion/Curve.h"

namespace engine {
class Transform;
}
class MoveImage;

// The collection flights of the goal icons: pooled "CollectMove_01" objects that home in on a target while
// their scale and alpha curves play.
class CollectMoveContorl {
 public:
  static constexpr const char* EntryPool = "EntryPool";
  static constexpr const char* FlightTemplate = "CollectMove_01";

  // Idle flights of the control's own; nothing puts flights back here, so flights come from the effect pool.
  static std::vector<engine::Handle<MoveImage>> m_pool;
  static std::unordered_map<int, engine::Handle<MoveImage>> m_HashCodeToPool;  // not used

  // A flight object from the effect pool "CollectMove_01" under the effect layer, registered once under
  // "EntryPool" + its object's id; nullptr (and a log line) when the pool has no such template.
  static MoveImage* GetItem();
  // Puts the flight at the world position start and sends it towards target.
  static void OnPlayItem(MoveImage* flight, Vector3 start, engine::Transform* target, float angle, float rotateSpeed,
                         float speed, float acc, const std::optional<motion::Curve>& scaleCurve,
                         const std::optional<motion::Curve>& alphaCurve, float duration);
  // The same, turning the flight's picture along its move, at local z 0, with a completion callback.
  static void onPlayToTarget(MoveImage* flight, Vector3 start, engine::Transform* target, float angle,
                             float rotateSpeed, float speed, float acc, const std::optional<motion::Curve>& scaleCurve,
                             const std::optional<motion::Curve>& alphaCurve, float duration,
                             std::function<void()> onComplete);
};
