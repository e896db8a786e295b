// GameControll: board entries, neighbours, positions.
#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Random.h"

engine::Handle<GameControll> GameControll::m_instance;

namespace {

// The engine's random source with its range rule.
class EngineRandom final : public board::BoardRandom {
 public:
  int Range(int minInclusive, int maxExclusive) override { return engine::random::range(minInclusive, maxExclusive); }
  void skipSides(int count) override {
    if (count > 0) engine::random::skipCoinFlips(static_cast<std::uint64_t>(count));
  }
};

// Made before any code runs, so that the source is reached without a test of whether it is made yet (the
// gravity sweep asks for it on every step).
constinit EngineRandom engineRandom;

}  // namespace

board::BoardRandom& GameControll::boardRandom() {
  return engineRandom;
}

gridControll* GameControll::getMapGridData(board::Cell cell, int layer) const {
  return viewOf(model_.getMapGridData(cell, layer));
}

gridControll* GameControll::getArrountGrid(board::Cell cell, int direction, int layer) const {
  board::Cell next = board::getArrountPos(cell, direction);
  if (next == board::Cell{-1, -1}) next = cell;
  return getMapGridData(next, layer);
}

GridImage_Di* GameControll::getGridFrame(board::Cell cell) const {
  if (board::isPosCrossBorder(cell)) return nullptr;
  return tiles_[static_cast<std::size_t>(cell.x * 9 + cell.y)].get();
}

void GameControll::reverSetGrid(board::Cell from, board::Cell to) {
  model_.reverSetGrid(from, to);
  for (board::Cell cell : {from, to})
    if (gridControll* view = getMapGridData(cell, GRID_CENTER)) view->renameForCell();
}

void GameControll::reverSetGridWithNull(board::Cell from, board::Cell to, int layer) {
  model_.reverSetGridWithNull(from, to, layer);
  for (board::Cell cell : {from, to})
    if (gridControll* view = getMapGridData(cell, layer)) view->renameForCell();
}

engine::Vec3 GameControll::getPositionByPoint(int x, int y, float z) {
  board::BoardPosition p = board::getPositionByPoint(x, y, z);
  return {p.x, p.y, p.z};
}

void GameControll::forgetOccupant(const std::shared_ptr<OccupantState>& data) {
  if (data && model_.entry(data->m_pos, data->gridLayer) == data)
    model_.setMapGridData(nullptr, data->m_pos, data->gridLayer);
}
