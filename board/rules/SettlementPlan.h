#pragma once

#include <vector>

#include "board/model/BoardGeometry.h"

// The plan of the win settlement: which plain pieces the moves left fly onto, and when.
namespace board {

struct SettlementTiming {
  float settlementTime = 0.1f;       // between two launches
  float settlementShootTime = 0.1f;  // before the first launch
  bool comboBannerShowing = false;   // delays everything by one second
};

struct SettlementLaunch {
  Cell cell;
  float waitTime = 0;      // the piece's wait before it turns into a special
  float launchDelay = 0;   // seconds from the start of the settlement
  bool playSound = false;  // every third flight sounds
};

struct SettlementPlan {
  std::vector<SettlementLaunch> launches;
  float holdTime = 0;  // how long the board is held busy; 0 when there were no moves
};

// Draws min(moveStep, candidates) distinct candidates, each uniformly from those left, with the engine's
// random source (seed it for a reproducible plan).
SettlementPlan planSettlement(std::vector<Cell> candidates, int moveStep, const SettlementTiming& timing);

// A move's flight from the moves counter to its piece: 0.8 s per 1000 units of distance.
float settlementFlightTime(float distance);

// The piece's wait once its flight is launched: it turns half a second after launch, so the flight time is
// taken off the planned wait.
float waitAfterLaunch(float plannedWait, float flightTime);

}  // namespace board
