#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace board {

// Runs fn after `seconds` of scaled game time as an entry of the frame scheduler owned by the owner's object,
// so it never runs once that object is gone. Without a scheduler in the scene the wait runs as a routine of
// the owner, so a step that gives back a busy unit is never lost.
void runAfter(engine::Component& owner, float seconds, std::function<void()> fn);

}  // namespace board
