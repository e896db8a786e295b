/*
 * Chooses what the obstacles do after a move and changes nothing itself: the functions read the
 * board or one occupant, and the caller applies the answer. The two spread searches stop at the
 * first fitting neighbour, so list order and direction order decide the result. Chance enters only
 * in pickNewBubbles, which works on its own copy of the candidates, such as those from
 * newBubbleCandidates.
 */
#include "board/rules/MoveRules.h"

#include <algorithm>

namespace board {

namespace {

// A null pointer counts as not plain, so callers can pass a lookup result straight in.
bool isPlainPiece(const OccupantState* piece) {
  return piece && piece->isNormal() && piece->isBaseGrid() && piece->sKILL == SKILL_NORMAL;
}

bool hasElement(const BoardModel& model, Cell cell, int layer, int id) {
  const OccupantState* occupant = model.getMapGridData(cell, layer);
  return occupant && occupant->m_Id == id;
}

}  // namespace

std::optional<Cell> slimeSpreadTarget(const BoardModel& model, const std::vector<Cell>& yuniList) {
  constexpr GRIDDIRECTION kOrder[] = {GRID_UP, GRID_RIGHT, GRID_LEFT, GRID_DOWN};
  for (Cell slime : yuniList) {
    if (!hasElement(model, slime, GRID_CENTER, ID_SLIME)) continue;
    for (GRIDDIRECTION direction : kOrder) {
      Cell next = getArrountPos(slime, direction);
      if (isPlainPiece(model.getMapGridData(next, GRID_CENTER))) return next;
    }
  }
  return std::nullopt;
}

std::optional<CoverSpread> slimeCoverSpreadTarget(const BoardModel& model, const std::vector<Cell>& yuniTopList) {
  constexpr GRIDDIRECTION kOrder[] = {GRID_UP, GRID_RIGHT, GRID_DOWN, GRID_LEFT};
  for (Cell cover : yuniTopList) {
    const OccupantState* source = model.getMapGridData(cover, GRID_TOP);
    // The cell must still hold a cover, since its hit points are handed on: a cover with 2 left
    // spreads as one with 2.
    if (!source || source->m_Id != ID_SLIME_TOP || !model.hasTile(cover)) continue;
    for (GRIDDIRECTION direction : kOrder) {
      Cell next = getArrountPos(cover, direction);
      if (isPosCrossBorder(next) || model.getMapGridData(next, GRID_TOP)) continue;
      if (isPlainPiece(model.getMapGridData(next, GRID_CENTER))) return CoverSpread{next, source->mBlood};
    }
  }
  return std::nullopt;
}

std::string slimeCoverKey(int hitPoints) {
  return std::to_string(ID_SLIME_TOP) + "." + std::to_string(hitPoints);
}

std::vector<Cell> bubblesOnMouseHoles(const BoardModel& model, const std::vector<Cell>& houseList) {
  std::vector<Cell> arrived;
  for (Cell hole : houseList)
    if (hasElement(model, hole, GRID_ALBUTTOM, ID_MOUSE_HOLE) && hasElement(model, hole, GRID_TOP, ID_BUBBLE))
      arrived.push_back(hole);
  return arrived;
}

bool bubbleCanRise(const BoardModel& model, Cell bubbleCell) {
  if (!model.getMapGridData(bubbleCell, GRID_CENTER)) return false;
  const OccupantState* above = model.getMapGridData(getArrountPos(bubbleCell, GRID_UP), GRID_CENTER);
  return above && model.CheckCanClick(*above);
}

std::vector<Cell> newBubbleCandidates(const BoardModel& model) {
  std::vector<Cell> candidates;
  for (int x = BoardModel::kColumns - 1; x >= 0; --x)
    for (int y = BoardModel::kRows - 1; y >= 0; --y) {
      // The walk starts at the highest y and steps over cells without a tile. The break below ends
      // the column at its first tiled cell, added or not, so a column gives at most one candidate.
      if (!model.hasTile({x, y})) continue;
      if (!hasElement(model, {x, y}, GRID_TOP, ID_BUBBLE)) candidates.push_back({x, y});
      break;
    }
  return candidates;
}

std::vector<Cell> pickNewBubbles(std::vector<Cell> candidates, int maxCount, BoardRandom& random) {
  // The upper bound is exclusive: 5 candidates and a maxCount of 3 give 0, 1 or 2 bubbles.
  int n = random.Range(0, std::min(static_cast<int>(candidates.size()), maxCount));
  std::vector<Cell> picked;
  for (int i = 0; i < n && !candidates.empty(); ++i) {
    int index = random.Range(0, static_cast<int>(candidates.size()));
    picked.push_back(candidates[static_cast<std::size_t>(index)]);
    // Removing the drawn cell keeps it from being picked twice.
    candidates.erase(candidates.begin() + index);
  }
  return picked;
}

bool catWindowHeals(const OccupantState& window, bool hitThisMove) {
  return window.m_Id == ID_CAT_WINDOW && window.mBlood == 1 && window.isNormal() && !hitThisMove;
}

}  // namespace board
