#include "board/rules/MatchRuns.h"

#include <array>

namespace board {

namespace {

constexpr Cell kNoCell{-1, -1};

bool sameCell(Cell a, Cell b) {
  return a.x == b.x && a.y == b.y;
}

// isCanGetToElimate, inlined into the line walks.
bool takesPart(const BoardModel& model, const OccupantState& o) {
  return model.closesSquare(o) && o.isBaseGrid();
}

bool qualifies(const BoardModel& model, const OccupantState& o, int id) {
  return o.m_Id == id && takesPart(model, o);
}

// Walks from the centre in one direction and then the other, handing each piece that passes test to add.
// From a board cell the walk reads without bounds tests: the empty border stops it, and an empty cell reads
// as kNoOccupant, which takes part in nothing.
template <typename Test, typename Add>
void walkLine(const BoardModel& model, Cell centre, int dx, int dy, Test test, Add add) {
  if (BoardModel::onBoard(centre)) {
    const BoardModel::CellIndex start = BoardModel::indexOf(centre);
    const int step = dx * BoardModel::kRight + dy * BoardModel::kDown;
    for (int i = start - step; test(model.centreOrNone(i)); i -= step) add(model.at(i, GRID_CENTER));
    for (int i = start + step; test(model.centreOrNone(i)); i += step) add(model.at(i, GRID_CENTER));
    return;
  }
  for (int sign : {-1, 1}) {
    for (Cell c{centre.x + sign * dx, centre.y + sign * dy};; c = {c.x + sign * dx, c.y + sign * dy}) {
      OccupantState* o = model.getMapGridData(c, GRID_CENTER);
      if (!o || !test(*o)) break;
      add(o);
    }
  }
}

template <typename Test>
int countLine(const BoardModel& model, Cell centre, int dx, int dy, Test test) {
  int count = 0;
  walkLine(model, centre, dx, dy, test, [&](OccupantState*) { ++count; });
  return count;
}

template <typename List>
bool holds(const List& list, Cell cell) {
  for (const OccupantState* o : list)
    if (sameCell(o->m_pos, cell)) return true;
  return false;
}

// The pieces of one line through a centre, kept without allocation: a walk along a row or a column meets at
// most nine cells of the board.
class LineBuffer {
 public:
  void clear() { size_ = 0; }
  void push_back(OccupantState* o) {
    if (size_ < items_.size()) items_[size_++] = o;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  OccupantState* const* begin() const { return items_.data(); }
  OccupantState* const* end() const { return items_.data() + size_; }

 private:
  std::array<OccupantState*, BoardModel::kColumns> items_;  // only the first size_ are set
  std::size_t size_ = 0;
};

template <typename List>
Cell squareCell(const BoardModel& model, const List& column, const List& row, Cell centre, int elementId) {
  if (!model.getMapGridData(centre, GRID_CENTER)) return kNoCell;
  // The diagonals of a board cell are on the board or its border: read by index.
  const bool onBoard = BoardModel::onBoard(centre);
  // A diagonal closes the square when its piece is of the id, still and not held by a cover, and the lines
  // hold both cells beside it. The piece is asked first: most diagonals fail there, and the lines need no scan.
  constexpr Cell kDiagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (Cell d : kDiagonals) {
    const Cell cell{centre.x + d.x, centre.y + d.y};
    const OccupantState* o =
        onBoard ? model.at(BoardModel::indexOf(cell), GRID_CENTER) : model.getMapGridData(cell, GRID_CENTER);
    if (o && o->m_Id == elementId && model.closesSquare(*o) && holds(column, {centre.x, cell.y}) &&
        holds(row, {cell.x, centre.y}))
      return cell;
  }
  return kNoCell;
}

template <typename List>
void arrange(const BoardModel& model, const List& first, const List& second, const OccupantState& centre,
             RunList& run) {
  auto both = [&] {
    run.assign(first.begin(), first.end());
    run.insert(run.end(), second.begin(), second.end());
  };
  if (first.size() >= 2 && second.size() >= 2) {
    both();
  } else {
    const List& longer = first.size() > second.size() ? first : second;
    run.assign(longer.begin(), longer.end());
  }
  if (run.size() <= 2 && !first.empty() && !second.empty()) {
    Cell square = squareCell(model, first, second, centre.m_pos, centre.m_Id);
    if (!sameCell(square, kNoCell)) {
      both();
      run.push_back(model.getMapGridData(square, GRID_CENTER));
    }
  }
}

template <typename List>
void columnOf(const BoardModel& model, const OccupantState& centre, List& list) {
  walkLine(
      model, centre.m_pos, 0, 1, [&](const OccupantState& o) { return qualifies(model, o, centre.m_Id); },
      [&](OccupantState* o) { list.push_back(o); });
}

template <typename List>
void rowOf(const BoardModel& model, const OccupantState& centre, List& list) {
  walkLine(
      model, centre.m_pos, 1, 0, [&](const OccupantState& o) { return qualifies(model, o, centre.m_Id); },
      [&](OccupantState* o) { list.push_back(o); });
}

// The pieces of the moved piece's id in one line through another cell, skipping the pieces already visited.
template <typename List>
void lineByPos(const BoardModel& model, const OccupantState& piece, Cell at, int dx, int dy, List& list) {
  walkLine(
      model, at, dx, dy, [&](const OccupantState& o) { return qualifies(model, o, piece.m_Id) && !o.isChecked; },
      [&](OccupantState* o) { list.push_back(o); });
}

}  // namespace

bool isCanGetToElimate(const BoardModel& model, const OccupantState& o) {
  return takesPart(model, o);
}

void getColSameList(const BoardModel& model, const OccupantState& centre, RunList& list) {
  columnOf(model, centre, list);
}

void getRowSameList(const BoardModel& model, const OccupantState& centre, RunList& list) {
  rowOf(model, centre, list);
}

RunList getColSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  RunList list;
  getColSameListByPos(model, piece, at, list);
  return list;
}

RunList getRowSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  RunList list;
  getRowSameListByPos(model, piece, at, list);
  return list;
}

void getColSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at, RunList& list) {
  list.clear();
  lineByPos(model, piece, at, 0, 1, list);
}

void getRowSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at, RunList& list) {
  list.clear();
  lineByPos(model, piece, at, 1, 0, list);
}

RunCounts sameCountsByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  auto same = [&](const OccupantState& o) { return qualifies(model, o, piece.m_Id) && !o.isChecked; };
  return {countLine(model, at, 1, 0, same), countLine(model, at, 0, 1, same)};
}

Cell canCreateAircraft(const BoardModel& model, const RunList& column, const RunList& row, Cell centre, int elementId) {
  return squareCell(model, column, row, centre, elementId);
}

Cell squareCellByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  LineBuffer column, row;
  lineByPos(model, piece, at, 0, 1, column);
  lineByPos(model, piece, at, 1, 0, row);
  return squareCell(model, column, row, at, piece.m_Id);
}

RunList arrangementList(const BoardModel& model, const RunList& first, const RunList& second,
                        const OccupantState& centre) {
  RunList run;
  run.reserve(first.size() + second.size() + 1);
  arrange(model, first, second, centre, run);
  return run;
}

void arrangementList(const BoardModel& model, const RunList& first, const RunList& second, const OccupantState& centre,
                     RunList& run) {
  arrange(model, first, second, centre, run);
}

SKILL_TYPE specialOfRun(const RunList& run, Cell centre) {
  int column = 0, row = 0;
  bool off = false;
  for (const OccupantState* o : run) {
    if (o->m_pos.x == centre.x)
      ++column;
    else if (o->m_pos.y == centre.y)
      ++row;
    else
      off = true;
  }
  if (column >= 4 || row >= 4) return SKILL_RAINBOW;
  if (column >= 2 && row >= 2) return SKILL_BOOM;
  if (column == 3) return SKILL_HLINE;
  if (row == 3) return SKILL_VLINE;
  if (column >= 1 && row >= 1 && off) return SKILL_FIRE;
  return SKILL_NORMAL;
}

namespace {

void fillFrom(const BoardModel& model, OccupantState& piece, std::vector<Cell>& found);

// The neighbours of a cell off the board, each read with its bounds test. Kept out of line so that the fill
// over board cells stays small.
[[gnu::noinline]] void fillAroundOffTheBoard(const BoardModel& model, Cell at, int id, std::vector<Cell>& found) {
  for (Cell cell : {Cell{at.x, at.y - 1}, Cell{at.x, at.y + 1}, Cell{at.x - 1, at.y}, Cell{at.x + 1, at.y}}) {
    OccupantState* o = model.getMapGridData(cell, GRID_CENTER);
    if (o && model.joinsGroup(*o, id)) fillFrom(model, *o, found);
  }
}

// The flood fill from a piece that can be checked: marks it and visits its equal neighbours in order.
void fillFrom(const BoardModel& model, OccupantState& piece, std::vector<Cell>& found) {
  const Cell at = piece.m_pos;
  const int id = piece.m_Id;  // read once: the stores of the fill below could otherwise be its id
  found.push_back(at);
  piece.isChecked = true;
  if (!BoardModel::onBoard(at)) {
    fillAroundOffTheBoard(model, at, id, found);
    return;
  }
  // From the fields again rather than from at, which the compiler keeps as one 8-byte value for the store
  // into found and would take apart for the index.
  const BoardModel::CellIndex i = BoardModel::indexOf(piece.m_pos);
  for (int step : {-BoardModel::kDown, BoardModel::kDown, -BoardModel::kRight, BoardModel::kRight}) {
    // An empty cell reads as kNoOccupant, which has no row and so is never checked.
    const OccupantState& o = model.centreOrNone(i + step);
    if (model.joinsGroup(o, id)) fillFrom(model, *model.at(i + step, GRID_CENTER), found);
  }
}

}  // namespace

void getArrountSameGrid(const BoardModel& model, OccupantState& start, std::vector<Cell>& found) {
  if (model.isCanCheckElimate(start)) fillFrom(model, start, found);
}

void resetGridCheck(const BoardModel& model, const std::vector<Cell>& cells, bool checked) {
  for (Cell cell : cells)
    if (OccupantState* o = model.getMapGridData(cell, GRID_CENTER)) o->isChecked = checked;
}

void reSetGridCheckState(const BoardModel& model) {
  for (int x = 0; x < BoardModel::kColumns; ++x) {
    const BoardModel::CellIndex top = BoardModel::indexOf({x, 0});
    for (BoardModel::CellIndex i = top; i < top + BoardModel::kRows; ++i)
      if (OccupantState* o = model.at(i, GRID_CENTER)) o->isChecked = false;
  }
}

std::optional<GroupCentre> pickGroupCentre(const BoardModel& model, const std::vector<Cell>& group) {
  GroupCentre result;
  if (!pickGroupCentre(model, group, result)) return std::nullopt;
  return result;
}

bool pickGroupCentre(const BoardModel& model, const std::vector<Cell>& group, GroupCentre& out) {
  int best = 0;
  std::optional<Cell> centre;
  // The lines of the best cell so far are kept: the search reads the board only, so they stay true.
  LineBuffer lines[2][2];
  int kept = 0;
  for (Cell cell : group) {
    const OccupantState* o = model.getMapGridData(cell, GRID_CENTER);
    if (!o) continue;
    LineBuffer& column = lines[1 - kept][0];
    LineBuffer& row = lines[1 - kept][1];
    column.clear();
    row.clear();
    columnOf(model, *o, column);
    rowOf(model, *o, row);
    if (column.size() >= 4 || row.size() >= 4) {
      centre = cell;
      kept = 1 - kept;
      break;
    }
    int score = (column.size() >= 2 ? int(column.size()) : 0) + (row.size() >= 2 ? int(row.size()) : 0);
    if (!column.empty() && !row.empty() && best <= 2 &&
        !sameCell(squareCell(model, column, row, cell, o->m_Id), kNoCell))
      score = 3;
    if (best < score) {
      best = score;
      centre = cell;
      kept = 1 - kept;
    }
  }
  if (!centre) return false;
  const OccupantState* o = model.getMapGridData(*centre, GRID_CENTER);
  out.centre = *centre;
  arrange(model, lines[kept][0], lines[kept][1], *o, out.run);
  out.special = specialOfRun(out.run, *centre);
  return true;
}

std::optional<Cell> chooseSpecialCell(const BoardModel& model, const RunList& run, Cell centre, BoardRandom& random) {
  const OccupantState* o = model.getMapGridData(centre, GRID_CENTER);
  if (!o) return std::nullopt;
  if (model.CheckCanClick(*o)) return centre;
  std::vector<Cell> clickable;
  for (const OccupantState* member : run)
    if (model.CheckCanClick(*member)) clickable.push_back(member->m_pos);
  if (clickable.empty()) return std::nullopt;
  return clickable[random.Range(0, int(clickable.size()))];
}

}  // namespace board
