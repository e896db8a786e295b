#include "board/model/BoardModel.h"

namespace board {

void BoardModel::reset() {
  ++revision_;
  for (auto& layer : layers_)
    for (auto& column : layer)
      for (auto& cell : column) cell.reset();
  for (auto& column : tiles_)
    for (auto& tile : column) tile.reset();
  for (int x = 0; x < kColumns; ++x)
    for (int y = 0; y < kRows; ++y) stamp({x, y});
  gridDiIsNotNullList.clear();
  registries = BoardRegistries{};
}

std::shared_ptr<OccupantState> BoardModel::entry(Cell cell, int layer) const {
  if (!onBoard(cell) || layer < 0 || layer >= kGridLayerCount) return nullptr;
  return layers_[layer][cell.x][cell.y];
}

std::shared_ptr<OccupantState> BoardModel::setMapGridData(std::shared_ptr<OccupantState> occupant, Cell cell,
                                                          int layer) {
  if (!onBoard(cell) || layer < 0 || layer >= kGridLayerCount) return occupant;
  ++revision_;
  stamp(cell);
  if (occupant) occupant->m_pos = cell;
  std::swap(layers_[layer][cell.x][cell.y], occupant);
  return occupant;
}

void BoardModel::reverSetGrid(Cell from, Cell to) {
  if (!getMapGridData(from, GRID_CENTER) || !getMapGridData(to, GRID_CENTER)) return;
  reverSetGridWithNull(from, to, GRID_CENTER);
}

void BoardModel::reverSetGridWithNull(Cell from, Cell to, int layer) {
  if (!onBoard(from) || !onBoard(to) || layer < 0 || layer >= kGridLayerCount) return;
  ++revision_;
  stamp(from);
  stamp(to);
  auto& a = layers_[layer][from.x][from.y];
  auto& b = layers_[layer][to.x][to.y];
  std::swap(a, b);
  if (a) a->m_pos = from;
  if (b) b->m_pos = to;
}

OccupantState* BoardModel::getArrountGrid(Cell cell, int direction, int layer) const {
  Cell next = getArrountPos(cell, direction);
  if (next == Cell{-1, -1}) next = cell;
  return getMapGridData(next, layer);
}

FloorTile* BoardModel::tileAt(Cell cell) {
  if (!onBoard(cell)) return nullptr;
  auto& tile = tiles_[cell.x][cell.y];
  ++revision_;
  stamp(cell);
  return tile ? &*tile : nullptr;
}

void BoardModel::setTile(Cell cell, std::optional<FloorTile> tile) {
  if (!onBoard(cell)) return;
  ++revision_;
  stamp(cell);
  tiles_[cell.x][cell.y] = tile;
}

bool BoardModel::CheckCanClick(const OccupantState& occupant) const {
  for (int layer : {GRID_TOP, GRID_ALTOP}) {
    const OccupantState* over = getMapGridData(occupant.m_pos, layer);
    if (over && over->row && !over->row->CanClick) return false;
  }
  return occupant.row && occupant.row->isCanUse && occupant.row->CanClick;
}

bool BoardModel::isMEADOW(const OccupantState& occupant) const {
  const OccupantState* below = getMapGridData(occupant.m_pos, GRID_BUTTOM);
  return below && below->m_Id == ID_MEADOW;
}

bool BoardModel::checkGridIsSameBy(Cell cell, int id) const {
  auto same = [&](Cell c) {
    const OccupantState* o = getMapGridData(c, GRID_CENTER);
    return o && o->m_Id == id && o->row && o->row->isCanElimate;
  };
  auto run = [&](int dx, int dy) {
    int count = 0;
    for (Cell c{cell.x + dx, cell.y + dy}; same(c); c = {c.x + dx, c.y + dy}) ++count;
    return count;
  };
  int up = run(0, -1), down = run(0, 1), left = run(-1, 0), right = run(1, 0);
  int column = up + down, row = left + right;
  if (column >= 2 || row >= 2) return true;
  if (column != 1 || row != 1) return false;
  // A square: the diagonal between the one column and the one row neighbour, tried left-up, right-up,
  // left-down, right-down.
  auto squareAt = [&](int dx, int dy) {
    const OccupantState* o = getMapGridData({cell.x + dx, cell.y + dy}, GRID_CENTER);
    return o && o->m_Id == id && o->isNormal() && !CheckTopStopElimate(*o);
  };
  bool u = up == 1, d = down == 1, l = left == 1, r = right == 1;
  return (u && l && squareAt(-1, -1)) || (u && r && squareAt(1, -1)) || (d && l && squareAt(-1, 1)) ||
         (d && r && squareAt(1, 1));
}

}  // namespace board
