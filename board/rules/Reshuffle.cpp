/*
 * Rearranges centre pieces: refreshPool gathers the cells, dealPool mixes them in pairs,
 * buildSureMove prepares a line in one colour and checkCanEliamte breaks up matches. The model is
 * const throughout, so pieces change only through the swap and recolour callbacks. An exchange
 * must show in the model at once, because checkCanEliamte reads the pieces again after earlier
 * exchanges.
 */
#include "board/rules/Reshuffle.h"

#include <algorithm>
#include <map>

namespace board {

namespace {

bool contains(const std::vector<Cell>& cells, Cell cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void eraseCell(std::vector<Cell>& cells, Cell cell) {
  cells.erase(std::remove(cells.begin(), cells.end(), cell), cells.end());
}

bool coverLetsDeal(const BoardModel& model, Cell cell) {
  const OccupantState* top = model.getMapGridData(cell, GRID_TOP);
  return !top || (top->row && top->row->isRefresh);
}

}  // namespace

bool isRefreshableCell(const BoardModel& model, Cell cell) {
  if (!coverLetsDeal(model, cell)) return false;
  const OccupantState* centre = model.getMapGridData(cell, GRID_CENTER);
  if (!centre || !centre->row || !centre->row->isRefresh) return false;
  // An element that is not usable is dealt whatever its state; a usable one has to be normal.
  return centre->isNormal() || !centre->row->isCanUse;
}

std::vector<Cell> refreshPool(const BoardModel& model) {
  std::vector<Cell> pool;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y)
      if (isRefreshableCell(model, {x, y})) pool.push_back({x, y});
  return pool;
}

bool hasClickableSpecial(const BoardModel& model) {
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      const OccupantState* centre = model.getMapGridData({x, y}, GRID_CENTER);
      if (centre && centre->sKILL > SKILL_NORMAL && model.CheckCanClick(*centre) && coverLetsDeal(model, {x, y}))
        return true;
    }
  return false;
}

bool gridCanRefresdUpdate(const BoardModel& model, const OccupantState* piece) {
  return piece && piece->isBaseGrid() && model.CheckCanClick(*piece);
}

void getGridCanRefresh(const BoardModel& model, Cell pos, int direction, std::vector<Cell>& list, std::size_t length) {
  if (isPosCrossBorder(pos)) return;
  // The list is shared by successive walks, so length caps their total: with 2 cells found to the
  // left and a length of 3, the walk to the right adds at most 1.
  for (Cell next = getArrountPos(pos, direction); list.size() < length; next = getArrountPos(next, direction)) {
    if (isPosCrossBorder(next) || !gridCanRefresdUpdate(model, model.getMapGridData(next, GRID_CENTER))) return;
    list.push_back(next);
  }
}

bool canSatisfyRefresh(const BoardModel& model, Cell pos) {
  std::vector<Cell> row, column;
  getGridCanRefresh(model, pos, GRID_LEFT, row, 3);
  getGridCanRefresh(model, pos, GRID_RIGHT, row, 3);
  getGridCanRefresh(model, pos, GRID_UP, column, 3);
  getGridCanRefresh(model, pos, GRID_DOWN, column, 3);
  // pos itself is not counted, so 3 means a stretch of four cells with pos among them.
  if (row.size() == 3 || column.size() == 3) return true;
  if (column.size() == 2) {
    // Two in the column need one more cell at the side of the line, either next to pos, which row
    // already shows, or next to one of the column cells.
    if (!row.empty()) return true;
    for (Cell cell : std::vector<Cell>(column)) {
      getGridCanRefresh(model, cell, GRID_LEFT, row, 3);
      getGridCanRefresh(model, cell, GRID_RIGHT, row, 3);
      if (!row.empty()) return true;
    }
    return false;
  }
  if (column.size() == 1) return row.size() >= 2;
  if (row.size() < 2) return false;
  // The column is empty here, so a side cell can only come from above or below the row's two
  // cells.
  for (Cell cell : std::vector<Cell>(row)) {
    getGridCanRefresh(model, cell, GRID_UP, column, 3);
    getGridCanRefresh(model, cell, GRID_DOWN, column, 3);
    if (!column.empty()) return true;
  }
  return false;
}

std::optional<std::vector<Cell>> creatRandonGridForRefresh(const BoardModel& model, Cell pos) {
  std::vector<Cell> row;
  getGridCanRefresh(model, pos, GRID_LEFT, row, 3);
  if (row.size() == 3) return row;
  getGridCanRefresh(model, pos, GRID_RIGHT, row, 3);
  if (row.size() == 3) return row;
  std::vector<Cell> column;
  getGridCanRefresh(model, pos, GRID_UP, column, 3);
  if (column.size() == 3) return column;
  getGridCanRefresh(model, pos, GRID_DOWN, column, 3);
  if (column.size() == 3 || column.size() == 2) return column;
  if (row.size() == 2) return row;
  return std::nullopt;
}

void dealPool(std::vector<Cell> pool, BoardRandom& random, const SwapPieces& swap) {
  while (pool.size() > 1) {
    int count = static_cast<int>(pool.size());
    // With 5 left this draws 1, 2 or 3, so the last position is no partner in that round; with 3
    // left it can only be 1.
    int partner = count == 2 ? 1 : random.Range(1, count - 1);
    swap(pool[0], pool[static_cast<std::size_t>(partner)]);
    // The partner goes first, since removing position 0 would shift it down by one.
    pool.erase(pool.begin() + partner);
    pool.erase(pool.begin());
  }
}

SureMove buildSureMove(const BoardModel& model, const std::vector<Cell>& pool, BoardRandom& random,
                       const SwapPieces& swap, const RecolourPiece& recolour) {
  auto idAt = [&](Cell cell) {
    const OccupantState* piece = model.getMapGridData(cell, GRID_CENTER);
    return piece ? piece->m_Id : 0;
  };
  // The most common colour; ties go to the colour met first in scan order.
  std::map<int, int> counts;
  // The map is sorted by id, so the scan order has to be kept apart for the tie rule.
  std::vector<int> firstSeen;
  for (Cell cell : pool)
    if (counts[idAt(cell)]++ == 0) firstSeen.push_back(idAt(cell));
  int colour = 0, best = 0;
  for (int id : firstSeen)
    if (counts[id] > best) best = counts[id], colour = id;

  std::vector<Cell> candidates;
  for (Cell cell : pool)
    if (idAt(cell) == colour && canSatisfyRefresh(model, cell)) candidates.push_back(cell);
  if (candidates.empty()) return SureMove::NoCandidate;

  Cell chosen = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  int target = idAt(chosen);
  std::optional<std::vector<Cell>> line = creatRandonGridForRefresh(model, chosen);
  if (!line) return SureMove::NoLine;

  std::vector<Cell> spare;
  // Spares lie outside the line and exclude the chosen cell, so an exchange does not take the
  // colour from where it is needed.
  for (Cell cell : pool)
    if (cell != chosen && !contains(*line, cell) && idAt(cell) == target) spare.push_back(cell);
  std::vector<Cell> offColour;
  for (Cell cell : *line)
    if (idAt(cell) != target) offColour.push_back(cell);

  // Exchanges stop with one cell still off: 3 off and 2 spares leave 1. With 1 spare, 2 stay off
  // and both are recoloured below, leaving none.
  while (offColour.size() > 1 && !spare.empty()) {
    Cell off = offColour[static_cast<std::size_t>(random.Range(0, static_cast<int>(offColour.size())))];
    Cell from = spare[static_cast<std::size_t>(random.Range(0, static_cast<int>(spare.size())))];
    swap(off, from);
    eraseCell(offColour, off);
    eraseCell(spare, from);
  }
  if (offColour.size() > 1)
    for (Cell cell : offColour) recolour(cell, target);
  return SureMove::Built;
}

bool checkCanEliamte(const BoardModel& model, const std::vector<Cell>& list, BoardRandom& random,
                     const SwapPieces& swap, int& passes) {
  constexpr GRIDDIRECTION kAround[] = {GRID_LEFT, GRID_RIGHT, GRID_UP, GRID_DOWN};
  while (true) {
    // The count belongs to the caller and is not reset here, so passes from earlier calls count
    // towards the limit.
    ++passes;
    bool anyMatch = false;
    for (Cell cell : list) {
      const OccupantState* piece = model.getMapGridData(cell, GRID_CENTER);
      if (!piece || !model.checkGridIsSameBy(cell, piece->m_Id)) continue;
      anyMatch = true;
      std::vector<Cell> others;
      for (GRIDDIRECTION direction : kAround) {
        Cell next = getArrountPos(cell, direction);
        const OccupantState* neighbour = model.getMapGridData(next, GRID_CENTER);
        // Neighbours outside the list are not exchanged, so pieces that take no part in the deal
        // stay where they are.
        if (neighbour && neighbour->m_Id != piece->m_Id && contains(list, next)) others.push_back(next);
      }
      if (!others.empty())
        swap(cell, others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))]);
    }
    if (!anyMatch) return false;
    // The exchanges of the last pass are made but not checked again. Without the limit, a match
    // that has no partner to exchange with could repeat for ever.
    if (passes >= 10) return true;
  }
}

}  // namespace board
