/*
 * Holds one replaceable factory through which core code adds a transition whose concrete type it
 * does not know; an engine reset empties it again.
 */
#include "core/screens_api/AniTransitionClose.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

namespace {

AniTransitionClose::Factory& factory() {
  static AniTransitionClose::Factory installed;
  return installed;
}

const engine::ResetHook resetFactory{"core.AniTransitionClose", engine::ResetLayer::Core, [] { factory() = {}; }};

}  // namespace

void AniTransitionClose::SetFactory(Factory f) {
  factory() = std::move(f);
}

AniTransitionClose* AniTransitionClose::AddTo(engine::SceneObject& object) {
  // Calling an empty std::function would throw, so this case is logged instead and callers must
  // handle nullptr.
  if (!factory()) {
    engine::logError("AniTransitionClose: no closing transition is installed; " + object.name() + " stays open");
    return nullptr;
  }
  return &factory()(object);
}
