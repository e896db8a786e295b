#pragma once

#include "board/model/BoardModel.h"

// Pieces that clear themselves on contact (isAutoElimate 1) and the overlays that trigger them
// (isAutoElimate 2 on GRID_ALTOP).
namespace board {

// The cell's GRID_ALTOP occupant triggers, and no GRID_TOP occupant stands between it and the piece.
bool altopTriggers(const BoardModel& model, Cell cell);

// A piece that has just landed clears itself.
bool landedPieceClearsItself(const BoardModel& model, const OccupantState& piece);

// The per-frame check: a normal, clickable piece that clears itself, being a trophy or under a trigger.
bool clearsItselfThisFrame(const BoardModel& model, const OccupantState& piece);

}  // namespace board
