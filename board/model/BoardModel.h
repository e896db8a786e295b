#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/cells/OccupantState.h"
#include "board/model/BoardGeometry.h"

// The layered board of one running level: which occupant stands on which cell of which layer, which cells
// have a floor tile (and which of its 16 frame pieces show), and the per-level registries occupants join.
namespace board {

struct FloorTile {
  bool light = false;
  std::bitset<16> frames;  // indexed by frameListIndex
};

struct RiverCell {
  int sortValue = 0;
  Cell pos;
};

struct BoardRegistries {
  std::vector<Cell> createList;                    // spawners, in build order
  std::map<int, Cell> PortalInDic;                 // group -> entrance (the first one placed wins)
  std::map<int, Cell> PortalOutDic;                // group -> exit
  std::map<int, std::vector<RiverCell>> DicRiver;  // group -> river cells, in sort order after sortRiverList
  std::vector<int> riverGroupOrder;                // groups in the order they first appeared
  std::vector<Cell> yuniList, yuniTopList, houseList, catWindowList;
  std::vector<Cell> bubbleList;
  std::map<int, int> currentBoardCountDic;  // element id -> occupants on the board
};

class BoardModel {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 9;

  // Empties every layer, the tiles and the registries.
  void reset();

  // Empty when the cell is off the board or the layer does not exist.
  OccupantState* getMapGridData(Cell cell, int layer) const {
    if (!onBoard(cell) || layer < 0 || layer >= kGridLayerCount) return nullptr;
    return layers_[layer][cell.x][cell.y].get();
  }
  // Stores the occupant (or empty) and returns what stood there; cells off the board keep nothing.
  std::shared_ptr<OccupantState> setMapGridData(std::shared_ptr<OccupantState> occupant, Cell cell, int layer);
  // The entry itself, shared with the occupant's scene component.
  std::shared_ptr<OccupantState> entry(Cell cell, int layer) const;
  // Swaps the two centre occupants when both cells hold one.
  void reverSetGrid(Cell from, Cell to);
  // Swaps the two entries of the layer; either may be empty.
  void reverSetGridWithNull(Cell from, Cell to, int layer);
  // The occupant beside the cell; an unknown direction looks at the cell itself.
  OccupantState* getArrountGrid(Cell cell, int direction, int layer) const;

  // Counts every change of an entry or a tile: equal revisions mean the same occupants on the same cells.
  std::uint64_t revision() const { return revision_; }
  // The stamp of the last change of the cell or of one of the three cells below it (straight and the two
  // diagonals), which is all a piece standing there can fall into: an entry of any layer, a tile, or an
  // occupant's catalogue row changed in place (touch). Stamps grow with every change; equal means unchanged.
  std::uint64_t fallStamp(Cell cell) const { return onBoard(cell) ? fallStamps_[cell.x][cell.y] : 0; }
  // The stamp of the latest change.
  std::uint64_t lastStamp() const { return stampClock_; }
  void touch(Cell cell) { stamp(cell); }

  const FloorTile* getGridFrame(Cell cell) const {
    if (!onBoard(cell)) return nullptr;
    const auto& tile = tiles_[cell.x][cell.y];
    return tile ? &*tile : nullptr;
  }
  FloorTile* tileAt(Cell cell);
  bool hasTile(Cell cell) const { return onBoard(cell) && tiles_[cell.x][cell.y].has_value(); }
  void setTile(Cell cell, std::optional<FloorTile> tile);

  std::vector<Cell> gridDiIsNotNullList;  // cells marked for a tile
  BoardRegistries registries;

  void updateBoardCount(int id, int delta) { registries.currentBoardCountDic[id] += delta; }

  // Occupant queries that need the rest of the cell.
  bool CheckCanClick(const OccupantState& occupant) const;
  bool CheckTopStopElimate(const OccupantState& occupant) const {
    const OccupantState* top = getMapGridData(occupant.m_pos, GRID_TOP);
    return top && top->IsCheckCenter();
  }
  bool isCanCheckElimate(const OccupantState& o) const {
    return o.row && o.row->isCanUse && !o.isChecked && !o.isClearning && !o.isMoveing && !o.willBeClearn &&
           o.row->isCanElimate && !CheckTopStopElimate(o);
  }
  bool isMEADOW(const OccupantState& occupant) const;

  // Would element id at cell make a match with the pieces already there (three in a line or a square)?
  bool checkGridIsSameBy(Cell cell, int id) const;

 private:
  static bool onBoard(Cell cell) { return !isPosCrossBorder(cell); }
  void stamp(Cell cell) {
    const std::uint64_t now = ++stampClock_;
    for (Cell above : {cell, Cell{cell.x, cell.y - 1}, Cell{cell.x - 1, cell.y - 1}, Cell{cell.x + 1, cell.y - 1}})
      if (onBoard(above)) fallStamps_[above.x][above.y] = now;
  }
  std::array<std::array<std::array<std::shared_ptr<OccupantState>, kRows>, kColumns>, kGridLayerCount> layers_;
  std::array<std::array<std::optional<FloorTile>, kRows>, kColumns> tiles_;
  std::uint64_t revision_ = 0;
  std::array<std::array<std::uint64_t, kRows>, kColumns> fallStamps_{};
  std::uint64_t stampClock_ = 0;
};

}  // namespace board
