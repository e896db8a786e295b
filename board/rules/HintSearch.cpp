#include "board/rules/HintSearch.h"

#include <algorithm>
#include <cstdint>

#include "board/rules/MatchRuns.h"

namespace board {

namespace {

constexpr GRIDDIRECTION kDirections[] = {GRID_LEFT, GRID_RIGHT, GRID_UP, GRID_DOWN};
using Index = BoardModel::CellIndex;
constexpr Index kUp = -BoardModel::kDown, kDown = BoardModel::kDown, kLeft = -BoardModel::kRight,
                kRight = BoardModel::kRight;
constexpr Index kSteps[] = {kLeft, kRight, kUp, kDown};  // the index steps of kDirections

bool isSpecial(const OccupantState& piece) {
  return piece.sKILL != SKILL_NORMAL;
}

// A set of cells of the padded layout, one bit per index. A board cell moved by up to two steps in any
// direction stays in its own column's or a neighbour's padded range, so a moved set never wraps onto the board.
// Left uninitialised unless value-initialised (CellSet{}): the search keeps a set per id, most never used.
struct CellSet {
  static constexpr int kWords = (BoardModel::kPaddedCells + 63) / 64;
  std::array<std::uint64_t, kWords> words;

  void add(Index i) { words[i >> 6] |= std::uint64_t{1} << (i & 63); }
  bool has(Index i) const { return words[i >> 6] >> (i & 63) & 1; }
  bool empty() const {
    std::uint64_t any = 0;
    for (std::uint64_t w : words) any |= w;
    return any == 0;
  }

  // The set moved by K indices: index i is in it when i - K is in this set.
  template <int K>
  CellSet moved() const {
    static_assert(K != 0 && K > -64 && K < 64);
    CellSet r;  // every word is written below
    for (int j = 0; j < kWords; ++j) {
      if constexpr (K > 0) {
        r.words[j] = words[j] << K | (j > 0 ? words[j - 1] >> (64 - K) : 0);
      } else {
        r.words[j] = words[j] >> -K | (j + 1 < kWords ? words[j + 1] << (64 + K) : 0);
      }
    }
    return r;
  }

  friend CellSet operator&(CellSet a, const CellSet& b) {
    for (int j = 0; j < kWords; ++j) a.words[j] &= b.words[j];
    return a;
  }
  friend CellSet operator|(CellSet a, const CellSet& b) {
    for (int j = 0; j < kWords; ++j) a.words[j] |= b.words[j];
    return a;
  }
  // The cells of a that are not in b.
  friend CellSet minus(CellSet a, const CellSet& b) {
    for (int j = 0; j < kWords; ++j) a.words[j] &= ~b.words[j];
    return a;
  }
};

// Every candidate swap of a board at once, as one set of moving cells per direction (the order of kSteps).
// A candidate is what getMoveToPointListCol and the two special pairings accept:
// - the piece moved onto a clickable neighbour lines up with two of its id there, in the column or in the row
//   (pieces that count in a line: isCanGetToElimate), or closes a square with one beside it in each and the
//   piece on their diagonal (usable, still and not held by a cover); the moving piece counts in no line, so
//   the run from the neighbour back toward it is empty;
// - a rainbow beside any clickable piece; a special beside another special.
// Reads the board once; also clears every centre piece's visited mark.
class Candidates {
 public:
  explicit Candidates(const BoardModel& model) {
    CellSet click{}, special{}, rainbow{};
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        const Index i = BoardModel::indexOf({x, y});
        OccupantState* o = model.at(i, GRID_CENTER);
        if (!o) continue;
        o->isChecked = false;
        pieces_[i] = o;
        Colour& colour = colourOf(o->m_Id);
        if (model.CheckCanClick(*o)) {
          click.add(i);
          colour.from.add(i);
          if (o->sKILL == SKILL_RAINBOW) rainbow.add(i);
        }
        if (isSpecial(*o)) special.add(i);
        // A base piece that closes a square counts in a line too (isCanGetToElimate).
        if (model.closesSquare(*o)) {
          colour.square.add(i);
          if (o->isBaseGrid()) colour.line.add(i);
        }
      }
    const CellSet clickSpecial = click & special;
    from_[0] = (rainbow & click.moved<-kLeft>()) | (clickSpecial & special.moved<-kLeft>());
    from_[1] = (rainbow & click.moved<-kRight>()) | (clickSpecial & special.moved<-kRight>());
    from_[2] = (rainbow & click.moved<-kUp>()) | (clickSpecial & special.moved<-kUp>());
    from_[3] = (rainbow & click.moved<-kDown>()) | (clickSpecial & special.moved<-kDown>());
    for (int c = 0; c < colourCount_; ++c) addMatches(colours_[c], click);
  }

  OccupantState* piece(Index i) const { return pieces_[i]; }
  // The moving cells with a candidate toward direction d, and all of them.
  const CellSet& from(int d) const { return from_[d]; }
  CellSet anyFrom() const { return from_[0] | from_[1] | from_[2] | from_[3]; }

 private:
  struct Colour {
    int id;
    CellSet from;    // clickable pieces of the id
    CellSet line;    // pieces of the id that count in a line
    CellSet square;  // pieces of the id that close a square
  };

  Colour& colourOf(int id) {
    // The catalogue's element ids are small: those are found by the table, any other by the search.
    const bool small = static_cast<unsigned>(id) < kSmallIds;
    if (small && smallIdColour_[id]) return colours_[smallIdColour_[id] - 1];
    if (!small)
      for (int c = 0; c < colourCount_; ++c)
        if (colours_[c].id == id) return colours_[c];
    if (small) smallIdColour_[id] = static_cast<std::uint8_t>(colourCount_ + 1);
    Colour& colour = colours_[colourCount_++];
    colour = Colour{id, CellSet{}, CellSet{}, CellSet{}};
    return colour;
  }

  // The moves of one id: the neighbour cells t where a piece of the id, arriving from direction d, matches,
  // moved back onto the cells it comes from.
  void addMatches(const Colour& colour, const CellSet& click) {
    if (colour.line.empty() || colour.from.empty()) return;
    const CellSet& line = colour.line;
    // up1: the cell above t counts in a line; up2: the cell two above. The same for the other sides.
    const CellSet up1 = line.moved<-kUp>(), up2 = line.moved<-2 * kUp>();
    const CellSet down1 = line.moved<-kDown>(), down2 = line.moved<-2 * kDown>();
    const CellSet left1 = line.moved<-kLeft>(), left2 = line.moved<-2 * kLeft>();
    const CellSet right1 = line.moved<-kRight>(), right2 = line.moved<-2 * kRight>();
    const CellSet& sq = colour.square;
    const CellSet upLeft = sq.moved<-(kUp + kLeft)>(), upRight = sq.moved<-(kUp + kRight)>();
    const CellSet downLeft = sq.moved<-(kDown + kLeft)>(), downRight = sq.moved<-(kDown + kRight)>();
    const CellSet none{};

    // The side the piece arrives from has no run: its own cell is the first of it.
    auto matchesAt = [&](bool fromAbove, bool fromBelow, bool fromLeft, bool fromRight) {
      const CellSet& u1 = fromAbove ? none : up1;
      const CellSet& u2 = fromAbove ? none : up2;
      const CellSet& d1 = fromBelow ? none : down1;
      const CellSet& d2 = fromBelow ? none : down2;
      const CellSet& l1 = fromLeft ? none : left1;
      const CellSet& l2 = fromLeft ? none : left2;
      const CellSet& r1 = fromRight ? none : right1;
      const CellSet& r2 = fromRight ? none : right2;
      const CellSet column = (u1 & u2) | (u1 & d1) | (d1 & d2);
      const CellSet row = (l1 & l2) | (l1 & r1) | (r1 & r2);
      // Exactly one beside it in the column and in the row, each a run of one, and the diagonal between them.
      const CellSet upOnly = minus(minus(u1, u2), d1), downOnly = minus(minus(d1, d2), u1);
      const CellSet leftOnly = minus(minus(l1, l2), r1), rightOnly = minus(minus(r1, r2), l1);
      const CellSet square = (upOnly & leftOnly & upLeft) | (upOnly & rightOnly & upRight) |
                             (downOnly & leftOnly & downLeft) | (downOnly & rightOnly & downRight);
      return (column | row | square) & click;
    };
    // Moving left, the piece arrives at t from its right; and so on.
    from_[0] = from_[0] | (colour.from & matchesAt(false, false, false, true).moved<-kLeft>());
    from_[1] = from_[1] | (colour.from & matchesAt(false, false, true, false).moved<-kRight>());
    from_[2] = from_[2] | (colour.from & matchesAt(false, true, false, false).moved<-kUp>());
    from_[3] = from_[3] | (colour.from & matchesAt(true, false, false, false).moved<-kDown>());
  }

  std::array<OccupantState*, BoardModel::kPaddedCells> pieces_{};
  std::array<CellSet, 4> from_{};
  std::array<Colour, BoardModel::kColumns * BoardModel::kRows> colours_;  // the first colourCount_ are set
  int colourCount_ = 0;
  static constexpr int kSmallIds = 256;
  std::array<std::uint8_t, kSmallIds> smallIdColour_{};  // by id, its place in colours_ plus one; 0 for none yet
};

// Walks every candidate swap in scan order (x outer, y inner: the padded layout's index order, then the
// directions); visit returns true to stop. The moved piece is marked visited while its candidates are
// visited: the ranking's run walks skip it. Leaves the visited marks clear.
template <typename Visit>
void forEachCandidate(const BoardModel& model, Visit&& visit) {
  const Candidates candidates(model);
  const CellSet any = candidates.anyFrom();
  for (int j = 0; j < CellSet::kWords; ++j)
    for (std::uint64_t bits = any.words[j]; bits; bits &= bits - 1) {
      const Index f = j * 64 + __builtin_ctzll(bits);
      const Cell from{f / BoardModel::kStride - BoardModel::kBorder, f % BoardModel::kStride - BoardModel::kBorder};
      OccupantState* piece = candidates.piece(f);
      piece->isChecked = true;
      for (int d = 0; d < 4; ++d) {
        if (!candidates.from(d).has(f)) continue;
        if (visit(*piece, candidates.piece(f + kSteps[d]), from, getArrountPos(from, kDirections[d]))) {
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
