#include "board/BoardDelay.h"

#include <utility>

#include "core/schedule/DelayFunction.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace board {

namespace {

engine::Routine waitThen(float seconds, std::function<void()> fn) {
  co_await engine::waitSeconds(seconds);
  fn();
}

}  // namespace

void delayEndsWithOwner(engine::Component& owner, float seconds, std::function<void()> fn) {
  if (DelayFunction* scheduler = DelayFunction::getInstance()) {
    // One-off waits are never looked up again, so the key only names them.
    scheduler->RunFunctionForSeconds(engine::Callback<>::keyed(&owner, "board wait", std::move(fn)),
                                     DelayDelegates::Owner(&owner.object()), seconds);
    return;
  }
  owner.startRoutine(waitThen(seconds, std::move(fn)));
}

}  // namespace board
