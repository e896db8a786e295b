/*
 * Picks the next special to fire by scanning the given list once per kind, in a fixed order of
 * kinds. Kind outranks position: a fire in the first column waits for a rainbow in the last.
 */
#include "board/rules/SettlementSpecials.h"

namespace board {

namespace {

constexpr SKILL_TYPE kFiringOrder[] = {SKILL_HLINE, SKILL_VLINE, SKILL_BOOM, SKILL_RAINBOW, SKILL_FIRE};

bool beforeInBoardOrder(Cell a, Cell b) {
  return a.x != b.x ? a.x < b.x : a.y < b.y;
}

}  // namespace

std::optional<Cell> nextSettlementSpecial(const std::vector<SpecialOnBoard>& specials, int firedSoFar) {
  if (firedSoFar >= kMaxSettlementSpecials) return std::nullopt;
  for (SKILL_TYPE kind : kFiringOrder) {
    std::optional<Cell> first;
    for (const SpecialOnBoard& special : specials) {
      if (special.kind != kind) continue;
      // Keeps the smallest cell seen so far, so the order of the incoming list does not matter.
      if (!first || beforeInBoardOrder(special.cell, *first)) first = special.cell;
    }
    if (first) return first;
  }
  return std::nullopt;
}

}  // namespace board
