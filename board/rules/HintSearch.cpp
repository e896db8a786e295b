#include "board/rules/HintSearch.h"

#include <algorithm>

#include "board/rules/MatchRuns.h"
#include "board/rules/SwapRules.h"

namespace board {

namespace {

constexpr GRIDDIRECTION kDirections[] = {GRID_LEFT, GRID_RIGHT, GRID_UP, GRID_DOWN};

bool isSpecial(const OccupantState& piece) {
  return piece.sKILL != SKILL_NORMAL;
}

bool isCandidate(const BoardModel& model, const OccupantState& piece, const OccupantState* neighbour, Cell to) {
  if (piece.sKILL == SKILL_RAINBOW && neighbour && model.CheckCanClick(*neighbour)) return true;
  if (isSpecial(piece) && neighbour && isSpecial(*neighbour)) return true;
  return getMoveToPointListCol(model, piece, to);
}

// Walks every candidate swap in scan order; visit returns true to stop. Leaves the visited marks clear.
template <typename Visit>
void forEachCandidate(const BoardModel& model, Visit&& visit) {
  reSetGridCheckState(model);
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      Cell from{x, y};
      OccupantState* piece = model.getMapGridData(from, GRID_CENTER);
      if (!piece || !model.CheckCanClick(*piece)) continue;
      piece->isChecked = true;
      for (GRIDDIRECTION direction : kDirections) {
        Cell to = getArrountPos(from, direction);
        const OccupantState* neighbour = model.getMapGridData(to, GRID_CENTER);
        if (isCandidate(model, *piece, neighbour, to) && visit(*piece, neighbour, from, to)) {
          piece->isChecked = false;
          return;
        }
      }
      piece->isChecked = false;
    }
}

}  // namespace

HintLists searchHints(const BoardModel& model, const GoalWanted& goalWanted) {
  HintLists lists;
  forEachCandidate(model, [&](const OccupantState& piece, const OccupantState* neighbour, Cell from, Cell to) {
    tipGrid move{from, to};
    if (isSpecial(piece) && neighbour && isSpecial(*neighbour)) {
      lists[kHintTwoSpecials].push_back(move);
    } else if (piece.sKILL == SKILL_RAINBOW && neighbour && model.CheckCanClick(*neighbour)) {
      auto& list = lists[kHintSetsOffSpecial];
      list.insert(list.begin(), move);
    } else {
      RunList run =
          arrangementList(model, getRowSameListByPos(model, piece, to), getColSameListByPos(model, piece, to), piece);
      bool setsOff =
          isSpecial(piece) || std::any_of(run.begin(), run.end(), [](const OccupantState* m) { return isSpecial(*m); });
      bool hasFire = std::any_of(run.begin(), run.end(), [](const OccupantState* m) { return m->sKILL == SKILL_FIRE; });
      if (specialOfRun(run, to) != SKILL_NORMAL)
        lists[kHintMakesSpecial].push_back(move);
      else if (setsOff)
        lists[hasFire && !(goalWanted && goalWanted(piece.m_Id)) ? kHintIdleFire : kHintSetsOffSpecial].push_back(move);
      else
        lists[kHintPlainMatch].push_back(move);
    }
    return false;
  });
  return lists;
}

std::optional<tipGrid> firstPossibleSwap(const BoardModel& model) {
  std::optional<tipGrid> found;
  forEachCandidate(model, [&](const OccupantState&, const OccupantState*, Cell from, Cell to) {
    found = tipGrid{from, to};
    return true;
  });
  return found;
}

std::optional<tipGrid> chooseHint(const HintLists& lists, bool randomTip) {
  for (const auto& list : lists) {
    if (list.empty()) continue;
    std::size_t index = randomTip ? 0 : std::min<std::size_t>(11, list.size() - 1);
    return list[index];
  }
  return std::nullopt;
}

}  // namespace board
