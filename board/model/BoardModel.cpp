#include "board/model/BoardModel.h"

namespace board {

namespace {

// Whether a cell off the board makes a line of three or a 2 by 2 square with the pieces on it: each cell is
// read with its bounds test. A line needs the count of each direction up to two only. Kept out of line so the
// test of a board cell stays small.
[[gnu::noinline]] bool matchFromOffTheBoard(const BoardModel& model, Cell cell, int id) {
  auto read = [&](int dx, int dy) { return model.getMapGridData({cell.x + dx, cell.y + dy}, GRID_CENTER); };
  auto same = [&](const OccupantState* o) { return o && o->m_Id == id && o->row && o->row->isCanElimate; };
  auto run = [&](int dx, int dy) { return same(read(dx, dy)) ? (same(read(2 * dx, 2 * dy)) ? 2 : 1) : 0; };
  const int up = run(0, -1), down = run(0, 1);
  if (up + down >= 2) return true;
  const int left = run(-1, 0), right = run(1, 0);
  if (left + right >= 2) return true;
  if (up + down != 1 || left + right != 1) return false;
  // The diagonal between the one column and the one row neighbour.
  const OccupantState* o = read(left ? -1 : 1, up ? -1 : 1);
  return o && o->m_Id == id && model.closesSquare(*o);
}

// Read in place of a missing catalogue row, so that the tests of the cells around a board cell take no branch.
const elimateGridInfo kNoRow{};

// The slot of owners_ that keeps a board cell's occupant after a reset: one per cell, in cell order.
constexpr std::uint8_t homeSlot(Cell cell) {
  return static_cast<std::uint8_t>(cell.x * BoardModel::kRows + cell.y);
}

}  // namespace

BoardModel::BoardModel() {
  centreOrNone_.fill(&kNoOccupant);
  for (auto& layer : slots_)
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < kRows; ++y) layer[indexOf({x, y})] = homeSlot({x, y});
}

void BoardModel::reset() {
  ++revision_;
  for (auto& layer : owners_)
    for (auto& owner : layer) owner.reset();
  cells_ = {};
  centreOrNone_.fill(&kNoOccupant);
  layerCounts_ = {};
  occupiedLayers_ = 0;
  for (auto& layer : slots_)
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < kRows; ++y) layer[indexOf({x, y})] = homeSlot({x, y});
  for (auto& column : tiles_)
    for (auto& tile : column) tile.reset();
  hasTile_ = {};
  selfClearing_ = {};
  selfClearingCount_ = 0;
  for (int x = 0; x < kColumns; ++x)
    for (int y = 0; y < kRows; ++y) renewNotes(indexOf({x, y}));
  gridDiIsNotNullList.clear();
  registries = BoardRegistries{};
}

void BoardModel::touch(Cell cell) {
  if (onBoard(cell)) {
    renewNotes(indexOf(cell));
    recountSelfClearing(indexOf(cell));
    return;
  }
  // A cell just off the board still has board cells above it.
  for (Cell above : {Cell{cell.x, cell.y - 1}, Cell{cell.x - 1, cell.y - 1}, Cell{cell.x + 1, cell.y - 1}})
    if (onBoard(above)) fallNotes_[indexOf(above)] = 0;
}

std::shared_ptr<OccupantState> BoardModel::entry(Cell cell, int layer) const {
  if (!onBoard(cell) || static_cast<unsigned>(layer) >= kGridLayerCount) return nullptr;
  return owners_[layer][slots_[layer][indexOf(cell)]];
}

std::shared_ptr<OccupantState> BoardModel::setMapGridData(std::shared_ptr<OccupantState> occupant, Cell cell,
                                                          int layer) {
  if (!onBoard(cell) || static_cast<unsigned>(layer) >= kGridLayerCount) return occupant;
  ++revision_;
  const CellIndex index = indexOf(cell);
  renewNotes(index);
  if (occupant) occupant->m_pos = cell;
  layerCounts_[layer] += (occupant != nullptr) - (cells_[layer][index] != nullptr);
  occupiedLayers_ = layerCounts_[layer] ? occupiedLayers_ | 1u << layer : occupiedLayers_ & ~(1u << layer);
  cells_[layer][index] = occupant.get();
  if (layer == GRID_CENTER) {
    centreOrNone_[index] = occupant ? occupant.get() : &kNoOccupant;
    recountSelfClearing(index);
  }
  std::swap(owners_[layer][slots_[layer][index]], occupant);
  return occupant;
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
  renewNotes(indexOf(cell));
  return tile ? &*tile : nullptr;
}

void BoardModel::setTile(Cell cell, std::optional<FloorTile> tile) {
  if (!onBoard(cell)) return;
  ++revision_;
  renewNotes(indexOf(cell));
  hasTile_[indexOf(cell)] = tile.has_value();
  tiles_[cell.x][cell.y] = tile;
}

bool BoardModel::isMEADOW(const OccupantState& occupant) const {
  const OccupantState* below = getMapGridData(occupant.m_pos, GRID_BUTTOM);
  return below && below->m_Id == ID_MEADOW;
}

bool BoardModel::checkGridIsSameBy(Cell cell, int id) const {
  if (!onBoard(cell)) return matchFromOffTheBoard(*this, cell, id);
  // From a board cell all eight cells up to two steps away are on the board or the border: each is tested
  // without a branch. The element ids alone are tested first, and most cells are done there.
  if (!idsMayMatch(cell, id)) return false;
  const OccupantState* const* centre = &centreOrNone_[indexOf(cell)];
  auto same = [&](int offset) -> int {
    const OccupantState& piece = *centre[offset];
    const elimateGridInfo& row = piece.row ? *piece.row : kNoRow;
    return (piece.m_Id == id) & row.isCanElimate;
  };
  const int up = same(-kDown), left = same(-kRight), down = same(kDown), right = same(kRight);
  const int column = up + down + (up & same(-2 * kDown)) + (down & same(2 * kDown));
  const int row = left + right + (left & same(-2 * kRight)) + (right & same(2 * kRight));
  if ((column >= 2) | (row >= 2)) return true;
  if ((column != 1) | (row != 1)) return false;
  // A square: the diagonal between the one column and the one row neighbour.
  const OccupantState* o = at(indexOf(cell) + (left ? -kRight : kRight) + (up ? -kDown : kDown), GRID_CENTER);
  return o && o->m_Id == id && closesSquare(*o);
}

}  // namespace board
