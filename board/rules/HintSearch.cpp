#include "board/rules/HintSearch.h"

#include <algorithm>
#include <cstdint>

#include "board/rules/MatchRuns.h"

namespace board {

namespace {

constexpr GRIDDIRECTION kDirections[] = {GRID_LEFT, GRID_RIGHT, GRID_UP, GRID_DOWN};
constexpr BoardModel::CellIndex kSteps[] = {-BoardModel::kRight, BoardModel::kRight, -BoardModel::kDown,
                                            BoardModel::kDown};

bool isSpecial(const OccupantState& piece) {
  return piece.sKILL != SKILL_NORMAL;
}

// What the search asks of each centre cell, read once per search into flat arrays over the padded layout (the
// border reads as empty): the search reads nothing but the board, so these stay true while it runs.
class CellFacts {
 public:
  enum : std::uint8_t {
    kClick = 1,    // CheckCanClick
    kPart = 2,     // isCanGetToElimate: counts in a line
    kSquare = 4,   // closes a square: usable, still and not held by a cover
    kSpecial = 8,  // a special piece
  };

  // Also clears every centre piece's visited mark.
  explicit CellFacts(const BoardModel& model) {
    lineIds_.fill(kNoLine);
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        const BoardModel::CellIndex i = BoardModel::indexOf({x, y});
        OccupantState* o = model.at(i, GRID_CENTER);
        if (!o) continue;
        o->isChecked = false;
        pieces_[i] = o;
        ids_[i] = o->m_Id;
        flags_[i] = static_cast<std::uint8_t>(
            (model.CheckCanClick(*o) ? kClick : 0) | (isCanGetToElimate(model, *o) ? kPart : 0) |
            (o->isNormal() && !model.CheckTopStopElimate(*o) ? kSquare : 0) | (isSpecial(*o) ? kSpecial : 0));
        stopMoving(i);
      }
  }

  OccupantState* piece(BoardModel::CellIndex i) const { return pieces_[i]; }
  bool has(BoardModel::CellIndex i, std::uint8_t flag) const { return flags_[i] & flag; }

  // The piece at the cell counts in no line while it is the one moved (it is marked visited).
  void moving(BoardModel::CellIndex i) { lineIds_[i] = kNoLine; }
  void stopMoving(BoardModel::CellIndex i) { lineIds_[i] = (flags_[i] & kPart) ? ids_[i] : kNoLine; }

  // getMoveToPointListCol for the moving piece at from moved onto the neighbour cell to: the counts of its id
  // in the column and the row through to, then the square's diagonal.
  bool movesIntoMatch(BoardModel::CellIndex from, BoardModel::CellIndex to) const {
    if (!(flags_[to] & kClick)) return false;
    const std::int64_t id = ids_[from];
    auto run = [&](BoardModel::CellIndex step) {
      int count = 0;
      for (BoardModel::CellIndex i = to + step; lineIds_[i] == id; i += step) ++count;
      return count;
    };
    const int up = run(-BoardModel::kDown), down = run(BoardModel::kDown);
    if (up + down >= 2) return true;
    const int left = run(-BoardModel::kRight), right = run(BoardModel::kRight);
    if (left + right >= 2) return true;
    if (up + down != 1 || left + right != 1) return false;
    const BoardModel::CellIndex diagonal =
        to + (left ? -BoardModel::kRight : BoardModel::kRight) + (up ? -BoardModel::kDown : BoardModel::kDown);
    return pieces_[diagonal] && ids_[diagonal] == ids_[from] && (flags_[diagonal] & kSquare);
  }

 private:
  std::array<OccupantState*, BoardModel::kPaddedCells> pieces_{};
  // Wider than an id, so no id equals it: the cell takes part in no line.
  static constexpr std::int64_t kNoLine = INT64_MIN;
  std::array<int, BoardModel::kPaddedCells> ids_{};
  std::array<std::int64_t, BoardModel::kPaddedCells> lineIds_;  // the id where the piece counts in a line
  std::array<std::uint8_t, BoardModel::kPaddedCells> flags_{};
};

// Walks every candidate swap in scan order; visit returns true to stop. Leaves the visited marks clear. A
// candidate is what getMoveToPointListCol and the two special pairings accept, decided from the cell facts.
template <typename Visit>
void forEachCandidate(const BoardModel& model, Visit&& visit) {
  CellFacts facts(model);
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      Cell from{x, y};
      const BoardModel::CellIndex f = BoardModel::indexOf(from);
      OccupantState* piece = facts.piece(f);
      if (!piece || !facts.has(f, CellFacts::kClick)) continue;
      const bool rainbow = piece->sKILL == SKILL_RAINBOW;
      const bool special = facts.has(f, CellFacts::kSpecial);
      piece->isChecked = true;
      facts.moving(f);
      for (int d = 0; d < 4; ++d) {
        const BoardModel::CellIndex t = f + kSteps[d];
        const OccupantState* neighbour = facts.piece(t);
        if (!neighbour) continue;  // off the board or empty: no candidate
        const bool candidate = (rainbow && facts.has(t, CellFacts::kClick)) ||
                               (special && facts.has(t, CellFacts::kSpecial)) || facts.movesIntoMatch(f, t);
        if (candidate && visit(*piece, neighbour, from, getArrountPos(from, kDirections[d]))) {
          piece->isChecked = false;
          return;
        }
      }
      facts.stopMoving(f);
      piece->isChecked = false;
    }
}

}  // namespace

HintLists searchHints(const BoardModel& model, const GoalWanted& goalWanted) {
  HintLists lists;
  RunList row, column, run;
  forEachCandidate(model, [&](const OccupantState& piece, const OccupantState* neighbour, Cell from, Cell to) {
    tipGrid move{from, to};
    if (isSpecial(piece) && neighbour && isSpecial(*neighbour)) {
      lists[kHintTwoSpecials].push_back(move);
    } else if (piece.sKILL == SKILL_RAINBOW && neighbour && model.CheckCanClick(*neighbour)) {
      auto& list = lists[kHintSetsOffSpecial];
      list.insert(list.begin(), move);
    } else {
      getRowSameListByPos(model, piece, to, row);
      getColSameListByPos(model, piece, to, column);
      arrangementList(model, row, column, piece, run);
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
