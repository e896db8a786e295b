/*
 * Switches a component on or off and runs the activation or deactivation that follows.
 */
#include "platform/engine/Component.h"

#include "platform/engine/detail/EngineState.h"

namespace engine {

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_ || isDestroyed()) return;
  enabled_ = enabled;
  // The flag is already stored here, so construction keeps the choice without running activation.
  if (EngineAccess::underConstruction(*object_)) return;
  detail::BusyScope busy;
  if (enabled) {
    if (awoken_ && object_->activeInHierarchy()) detail::activateComponent(*this);
  } else {
    detail::deactivateComponent(*this);
  }
}

}  // namespace engine
