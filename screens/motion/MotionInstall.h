#pragma once

#include "core/util/Vectors.h"

// The cell shake the board's reshuffle gets: up to this many scene units (reference pixels) on x and y.
inline constexpr Vector3 kBoardCellShakeRate{3, 3, 0};

// Registers the motion components for templates and installs the board's movers (GameMotions): its curved
// flights run on doMoveBybesizer and its cell shakes on shakeBoard. app/ calls it once at start, after the
// screens' own services. Safe to call again.
void installMotion();
// Puts the board's null movers back (tests).
void uninstallMotion();
