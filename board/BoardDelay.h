#pragma once

#include <functional>

#include "platform/engine/Component.h"

// The board's delays, named by what they end with:
//   board::delayEndsWithOwner(owner, s, fn)   never runs once the owner's object is gone (a piece's own steps);
//   GameControll::delayEndsWithLevel(s, fn)   never runs once the level is replaced, and counts as pending
//                                             level work until it runs (effects, flights, the level's steps).
namespace board {

// Runs fn after `seconds` of scaled game time as an entry of the frame scheduler owned by the owner's object,
// so it never runs once that object is gone. Without a scheduler in the scene the wait runs as a routine of
// the owner, so a step that gives back a busy unit is never lost.
void delayEndsWithOwner(engine::Component& owner, float seconds, std::function<void()> fn);

}  // namespace board
