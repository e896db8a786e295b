#pragma once

#include <string>

#include "board/model/BoardModel.h"

namespace board {

// The board as text: the floor tiles ("L" light, "D" dark, "." none), then one grid per layer that holds
// anything, each occupant shown by its element id with a letter for its special (H, V, B, F, R).
std::string boardText(const BoardModel& model);

}  // namespace board
