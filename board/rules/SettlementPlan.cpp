/*
 * Schedules the win settlement as launches on randomly drawn cells, and computes the flight and
 * wait times that go with them. Launches start one step apart while their waits shrink by the same
 * step, so launchDelay + waitTime is equal for all of them.
 */
#include "board/rules/SettlementPlan.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace board {

SettlementPlan planSettlement(std::vector<Cell> candidates, int moveStep, const SettlementTiming& timing) {
  SettlementPlan plan;
  if (moveStep <= 0) return plan;
  const float t = timing.settlementTime;
  const float u = timing.settlementShootTime;
  const float banner = timing.comboBannerShowing ? 1.0f : 0.0f;
  const int n = std::min(moveStep, static_cast<int>(candidates.size()));
  plan.launches.reserve(n);
  for (int i = 0; i < n; ++i) {
    const int pick = engine::random::range(0, static_cast<int>(candidates.size()));
    SettlementLaunch launch;
    launch.cell = candidates[pick];
    // With three launches, both times 0.1 and no banner, the waits are 0.3, 0.2, 0.1, the delays
    // 0.1, 0.2, 0.3 and holdTime is 0.5.
    launch.waitTime = t * static_cast<float>(n - i);
    launch.launchDelay = banner + t * static_cast<float>(i) + u;
    launch.playSound = i % 3 == 0;
    plan.launches.push_back(launch);
    // Removing the drawn cell keeps it from being picked twice.
    candidates.erase(candidates.begin() + pick);
  }
  plan.holdTime = banner + t * static_cast<float>(n) + 2 * u;
  return plan;
}

float settlementFlightTime(float distance) {
  return distance / 1000.0f * 0.8f;
}

float waitAfterLaunch(float plannedWait, float flightTime) {
  // A flight of 500 units takes 0.4 s and adds 0.1 s to the wait; beyond 625 units the flight
  // exceeds 0.5 s and shortens it.
  return plannedWait + (0.5f - flightTime);
}

}  // namespace board
