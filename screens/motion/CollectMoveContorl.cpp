/*
 * Supplies flight objects and sends them towards a target. A caller takes one from GetItem and
 * passes it to OnPlayItem or onPlayToTarget, which place it, set up its move system and then start
 * homing, scaling and fading together through startFlight. Both play methods ignore a null flight,
 * so GetItem's result can be passed on unchecked.
 */
#include "screens/motion/CollectMoveContorl.h"

#include <any>
#include <string>

#include "board/ports/GameScreens.h"
#include "core/events/DispathMethod.h"
#include "platform/engine/Engine.h"
#include "screens/motion/CurveMotions.h"
#include "screens/motion/HomingFlight.h"

std::vector<engine::Handle<MoveImage>> CollectMoveContorl::m_pool;
std::unordered_map<int, engine::Handle<MoveImage>> CollectMoveContorl::m_HashCodeToPool;

namespace {

// The containers are static and outlive the objects their handles refer to, so the hook empties
// them on a reset.
const engine::ResetHook resetPools{"screens.CollectMoveContorl", engine::ResetLayer::Screens, [] {
                                     CollectMoveContorl::m_pool.clear();
                                     CollectMoveContorl::m_HashCodeToPool.clear();
                                   }};

// The three parts are independent: a flight that lacks one still plays the others. One duration
// drives both curves, while the homing depends on speed and acc.
void startFlight(MoveImage* flight, engine::Transform* target, float angle, float rotateSpeed, float speed, float acc,
                 const std::optional<motion::Curve>& scaleCurve, const std::optional<motion::Curve>& alphaCurve,
                 float duration) {
  if (LookAtMoveSystem* system = flight->m_MoveSystem.get()) system->OnPlay(angle, target, rotateSpeed, speed, acc);
  if (CurveScale* scale = flight->m_curveScale.get()) scale->OnPlay(scaleCurve, duration);
  if (CurveAlpha* alpha = flight->m_curveAlpha.get()) alpha->OnPlay1(alphaCurve, duration);
}

}  // namespace

MoveImage* CollectMoveContorl::GetItem() {
  // The handle is erased before it is tested, so handles to destroyed flights drop out and the
  // loop ends.
  while (!m_pool.empty()) {
    MoveImage* idle = m_pool.front().get();
    m_pool.erase(m_pool.begin());
    if (idle) return idle;
  }
  engine::SceneObject* object = GameScreens::instance().getPoolObj(FlightTemplate, nullptr);
  // A missing object and an object without a MoveImage are treated alike: both are logged and give
  // nullptr.
  MoveImage* flight = object ? object->getComponent<MoveImage>() : nullptr;
  if (!flight) {
    engine::logError(std::string("CollectMoveContorl: the pool \"") + FlightTemplate + "\" gives no flight");
    return nullptr;
  }
  // Equal handlers are kept once, so a reused flight object stays registered once.
  DispathMethod::registerEvent(flight->entryCommand(),
                               DispathMethod::MethodDelgate::keyed(flight, EntryPool, [](std::any) {}));
  return flight;
}

void CollectMoveContorl::OnPlayItem(MoveImage* flight, Vector3 start, engine::Transform* target, float angle,
                                    float rotateSpeed, float speed, float acc,
                                    const std::optional<motion::Curve>& scaleCurve,
                                    const std::optional<motion::Curve>& alphaCurve, float duration) {
  if (!flight) return;
  flight->transform().setPosition(start);
  // Reset explicitly because a reused flight may still carry the true set by onPlayToTarget.
  if (LookAtMoveSystem* system = flight->m_MoveSystem.get()) system->isAngleToMove = false;
  startFlight(flight, target, angle, rotateSpeed, speed, acc, scaleCurve, alphaCurve, duration);
}

void CollectMoveContorl::onPlayToTarget(MoveImage* flight, Vector3 start, engine::Transform* target, float angle,
                                        float rotateSpeed, float speed, float acc,
                                        const std::optional<motion::Curve>& scaleCurve,
                                        const std::optional<motion::Curve>& alphaCurve, float duration,
                                        std::function<void()> onComplete) {
  if (!flight) return;
  flight->transform().setPosition(start);
  // Read after the world position is set, so x and y already match start under the flight's parent
  // and just the depth changes.
  Vector3 local = flight->transform().localPosition();
  flight->transform().setLocalPosition({local.x, local.y, 0});
  // The flag and the callback are in place before startFlight starts the motion. onComplete is
  // kept by the move system, so a flight without one does not call it.
  if (LookAtMoveSystem* system = flight->m_MoveSystem.get()) {
    system->isAngleToMove = true;
    system->_completeAction = std::move(onComplete);
  }
  startFlight(flight, target, angle, rotateSpeed, speed, acc, scaleCurve, alphaCurve, duration);
}
