/*
 * Hands the object to the engine's delayed destruction when the component starts.
 */
#include "core/components/DelayDestory.h"

#include "platform/engine/World.h"

void DelayDestory::start() {
  engine::destroy(object(), delay);
}
