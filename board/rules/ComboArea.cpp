/*
 * Classifies a swap from the two skill kinds, then gathers the pieces and timings the rainbow
 * combinations need. Nothing here alters the board: callers get pointers into the model and act on
 * them. Random state is touched only by drawLineKind.
 */
#include "board/rules/ComboArea.h"

#include <algorithm>
#include <cstdlib>

namespace board {

namespace {

bool isLine(SKILL_TYPE kind) {
  return kind == SKILL_VLINE || kind == SKILL_HLINE;
}
bool isOnBoardKind(SKILL_TYPE kind) {
  return (kind >= SKILL_NORMAL && kind <= SKILL_RAINBOW) || kind == SKILL_FIRE;
}

}  // namespace

PairEffect pairEffect(SKILL_TYPE first, SKILL_TYPE second) {
  if (!isOnBoardKind(first) || !isOnBoardKind(second)) return PairEffect::None;
  if (first == SKILL_NORMAL && second == SKILL_NORMAL) return PairEffect::None;
  // Rainbow is tested before plain, otherwise rainbow with plain would come out as
  // PlainWithSpecial. Each later test likewise relies on the kinds already ruled out, which leaves
  // a line with a bomb for the final return.
  if (first == SKILL_RAINBOW || second == SKILL_RAINBOW) {
    SKILL_TYPE other = first == SKILL_RAINBOW ? second : first;
    if (other == SKILL_NORMAL) return PairEffect::RainbowWithColour;
    if (other == SKILL_RAINBOW) return PairEffect::TwoRainbows;
    return PairEffect::RainbowWithSpecial;
  }
  if (first == SKILL_NORMAL || second == SKILL_NORMAL) return PairEffect::PlainWithSpecial;
  if (first == SKILL_FIRE || second == SKILL_FIRE) return PairEffect::FireCarrying;
  if (isLine(first) && isLine(second)) return PairEffect::LineLine;
  if (first == SKILL_BOOM && second == SKILL_BOOM) return PairEffect::BombBomb;
  return PairEffect::LineBomb;
}

RingArea doubleRainbowArea(const BoardModel& model, Cell first) {
  RingArea area;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      OccupantState* piece = model.getMapGridData({x, y}, GRID_CENTER);
      if (!piece || !piece->isNormal()) continue;
      int dx = std::abs(x - first.x);
      int dy = std::abs(y - first.y);
      // Offset (2,1) gives ring 2 but (2,2) gives ring 3; first's own cell gets ring 1, like its
      // straight neighbours. farthest ignores this extra ring.
      int ring = dx == dy ? dx + 1 : std::max(dx, dy);
      area.pieces.push_back({piece, ring});
      area.farthest = std::max(area.farthest, std::max(dx, dy));
    }
  return area;
}

std::vector<OccupantState*> rainbowSpecialPieces(const BoardModel& model, int elementId) {
  std::vector<OccupantState*> pieces;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = BoardModel::kRows - 1; y >= 0; --y) {
      OccupantState* piece = model.getMapGridData({x, y}, GRID_CENTER);
      if (piece && piece->m_Id == elementId) pieces.push_back(piece);
    }
  return pieces;
}

TurnedFire rainbowSpecialFire(SKILL_TYPE kind, int index, float strokeStep) {
  const float delay = 0.9f - strokeStep * static_cast<float>(index + 1);
  if (kind != SKILL_BOOM) return {delay, false};
  // The added term outweighs the falling base delay: with strokeStep 0.1, bombs 0, 1 and 2 wait
  // 0.8, 0.83 and 0.86, where lines wait 0.8, 0.7 and 0.6.
  return {delay + (strokeStep + 0.03f) * static_cast<float>(index), index % 2 == 0};
}

SKILL_TYPE drawLineKind(BoardRandom& random) {
  return random.Range(1, 3) == 1 ? SKILL_VLINE : SKILL_HLINE;
}

}  // namespace board
