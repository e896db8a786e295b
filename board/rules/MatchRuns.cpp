#include "board/rules/MatchRuns.h"

namespace board {

namespace {

constexpr Cell kNoCell{-1, -1};

bool sameCell(Cell a, Cell b) {
  return a.x == b.x && a.y == b.y;
}

bool qualifies(const BoardModel& model, const OccupantState* o, int id) {
  return o && o->m_Id == id && isCanGetToElimate(model, *o) && o->isNormal();
}

// Walks from the centre in one direction and then the other, appending each piece that qualifies.
template <typename Test>
void scanLine(const BoardModel& model, Cell centre, int dx, int dy, Test test, RunList& list) {
  for (int sign : {-1, 1}) {
    for (Cell c{centre.x + sign * dx, centre.y + sign * dy};; c = {c.x + sign * dx, c.y + sign * dy}) {
      OccupantState* o = model.getMapGridData(c, GRID_CENTER);
      if (!test(o)) break;
      list.push_back(o);
    }
  }
}

template <typename Test>
int countLine(const BoardModel& model, Cell centre, int dx, int dy, Test test) {
  int count = 0;
  for (int sign : {-1, 1})
    for (Cell c{centre.x + sign * dx, centre.y + sign * dy}; test(model.getMapGridData(c, GRID_CENTER));
         c = {c.x + sign * dx, c.y + sign * dy})
      ++count;
  return count;
}

bool holds(const RunList& list, Cell cell) {
  for (const OccupantState* o : list)
    if (sameCell(o->m_pos, cell)) return true;
  return false;
}

}  // namespace

bool isCanGetToElimate(const BoardModel& model, const OccupantState& o) {
  return o.row && o.row->isCanUse && !o.isClearning && !o.isMoveing && !o.willBeClearn && o.row->isCanElimate &&
         !model.CheckTopStopElimate(o);
}

void getColSameList(const BoardModel& model, const OccupantState& centre, RunList& list) {
  scanLine(
      model, centre.m_pos, 0, 1, [&](const OccupantState* o) { return qualifies(model, o, centre.m_Id); }, list);
}

void getRowSameList(const BoardModel& model, const OccupantState& centre, RunList& list) {
  scanLine(
      model, centre.m_pos, 1, 0, [&](const OccupantState* o) { return qualifies(model, o, centre.m_Id); }, list);
}

RunList getColSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  RunList list;
  scanLine(
      model, at, 0, 1, [&](const OccupantState* o) { return qualifies(model, o, piece.m_Id) && !o->isChecked; }, list);
  return list;
}

RunList getRowSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  RunList list;
  scanLine(
      model, at, 1, 0, [&](const OccupantState* o) { return qualifies(model, o, piece.m_Id) && !o->isChecked; }, list);
  return list;
}

RunCounts sameCountsByPos(const BoardModel& model, const OccupantState& piece, Cell at) {
  auto same = [&](const OccupantState* o) { return qualifies(model, o, piece.m_Id) && !o->isChecked; };
  return {countLine(model, at, 1, 0, same), countLine(model, at, 0, 1, same)};
}

Cell canCreateAircraft(const BoardModel& model, const RunList& column, const RunList& row, Cell centre, int elementId) {
  if (!model.getMapGridData(centre, GRID_CENTER)) return kNoCell;
  const bool up = holds(column, {centre.x, centre.y - 1});
  const bool down = holds(column, {centre.x, centre.y + 1});
  const bool left = holds(row, {centre.x - 1, centre.y});
  const bool right = holds(row, {centre.x + 1, centre.y});
  struct Diagonal {
    bool open;
    int dx, dy;
  };
  const Diagonal diagonals[] = {
      {up && left, -1, -1}, {up && right, 1, -1}, {down && left, -1, 1}, {down && right, 1, 1}};
  for (const Diagonal& d : diagonals) {
    if (!d.open) continue;
    Cell cell{centre.x + d.dx, centre.y + d.dy};
    const OccupantState* o = model.getMapGridData(cell, GRID_CENTER);
    if (o && o->isNormal() && !model.CheckTopStopElimate(*o) && o->m_Id == elementId) return cell;
  }
  return kNoCell;
}

RunList arrangementList(const BoardModel& model, const RunList& first, const RunList& second,
                        const OccupantState& centre) {
  RunList run;
  if (first.size() >= 2 && second.size() >= 2) {
    run = first;
    run.insert(run.end(), second.begin(), second.end());
  } else {
    run = first.size() > second.size() ? first : second;
  }
  if (run.size() <= 2 && !first.empty() && !second.empty()) {
    Cell square = canCreateAircraft(model, first, second, centre.m_pos, centre.m_Id);
    if (!sameCell(square, kNoCell)) {
      run = first;
      run.insert(run.end(), second.begin(), second.end());
      run.push_back(model.getMapGridData(square, GRID_CENTER));
    }
  }
  return run;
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

void getArrountSameGrid(const BoardModel& model, OccupantState& start, std::vector<Cell>& found) {
  if (!model.isCanCheckElimate(start)) return;
  const Cell at = start.m_pos;
  found.push_back(at);
  start.isChecked = true;
  const Cell next[] = {{at.x, at.y - 1}, {at.x, at.y + 1}, {at.x - 1, at.y}, {at.x + 1, at.y}};
  for (Cell cell : next) {
    OccupantState* o = model.getMapGridData(cell, GRID_CENTER);
    if (o && o->m_Id == start.m_Id && model.isCanCheckElimate(*o)) getArrountSameGrid(model, *o, found);
  }
}

void resetGridCheck(const BoardModel& model, const std::vector<Cell>& cells, bool checked) {
  for (Cell cell : cells)
    if (OccupantState* o = model.getMapGridData(cell, GRID_CENTER)) o->isChecked = checked;
}

void reSetGridCheckState(const BoardModel& model) {
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y)
      if (OccupantState* o = model.getMapGridData({x, y}, GRID_CENTER)) o->isChecked = false;
}

std::optional<GroupCentre> pickGroupCentre(const BoardModel& model, const std::vector<Cell>& group) {
  int best = 0;
  std::optional<Cell> centre;
  RunList column, row;
  for (Cell cell : group) {
    const OccupantState* o = model.getMapGridData(cell, GRID_CENTER);
    if (!o) continue;
    column.clear();
    row.clear();
    getColSameList(model, *o, column);
    getRowSameList(model, *o, row);
    if (column.size() >= 4 || row.size() >= 4) {
      centre = cell;
      break;
    }
    int score = (column.size() >= 2 ? int(column.size()) : 0) + (row.size() >= 2 ? int(row.size()) : 0);
    if (!column.empty() && !row.empty() && best <= 2 &&
        !sameCell(canCreateAircraft(model, column, row, cell, o->m_Id), kNoCell))
      score = 3;
    if (best < score) {
      best = score;
      centre = cell;
    }
  }
  if (!centre) return std::nullopt;
  const OccupantState* o = model.getMapGridData(*centre, GRID_CENTER);
  column.clear();
  row.clear();
  getColSameList(model, *o, column);
  getRowSameList(model, *o, row);
  GroupCentre result{*centre, arrangementList(model, column, row, *o), SKILL_NORMAL};
  result.special = specialOfRun(result.run, *centre);
  return result;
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
