#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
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

// Stands for an empty cell where a test reads a cell without a branch: no row, id 0, nothing set.
inline const OccupantState kNoOccupant{};

class BoardModel {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 9;

  // Cells as indices into a padded layout: a border two cells wide around the board never holds anything, so
  // the cells up to two steps from a board cell (index +- kDown, +- kRight) are read without a bounds test. A
  // scan that stops at an empty cell stops at the border.
  using CellIndex = int;
  static constexpr int kBorder = 2;
  static constexpr int kStride = 16;  // one padded column: the rows with their border, rounded up to a power of two
  static_assert(kStride >= kRows + 2 * kBorder);
  static constexpr CellIndex kDown = 1;
  static constexpr CellIndex kRight = kStride;
  static constexpr int kPaddedCells = (kColumns + 2 * kBorder) * kStride;
  // For a cell on the board or on its border.
  static constexpr CellIndex indexOf(Cell cell) { return (cell.x + kBorder) * kStride + cell.y + kBorder; }
  static bool onBoard(Cell cell) { return !isPosCrossBorder(cell); }

  BoardModel();

  // Empties every layer, the tiles and the registries.
  void reset();

  // Empty when the cell is off the board or the layer does not exist.
  OccupantState* getMapGridData(Cell cell, int layer) const {
    if (!onBoard(cell) || static_cast<unsigned>(layer) >= kGridLayerCount) return nullptr;
    return cells_[layer][indexOf(cell)];
  }
  // The occupant at an index of a board cell or of the border (empty there); layer in range.
  OccupantState* at(CellIndex index, int layer) const { return cells_[layer][index]; }
  // The centre occupant at the index, or kNoOccupant for none: never null, so a test of its id or row needs
  // no test of the pointer first.
  const OccupantState& centreOrNone(CellIndex index) const { return *centreOrNone_[index]; }
  // Stores the occupant (or empty) and returns what stood there; cells off the board keep nothing.
  std::shared_ptr<OccupantState> setMapGridData(std::shared_ptr<OccupantState> occupant, Cell cell, int layer);
  // The entry itself, shared with the occupant's scene component.
  std::shared_ptr<OccupantState> entry(Cell cell, int layer) const;
  // Swaps the two centre occupants when both cells hold one.
  void reverSetGrid(Cell from, Cell to) {
    if (getMapGridData(from, GRID_CENTER) && getMapGridData(to, GRID_CENTER)) swapEntries(from, to, GRID_CENTER);
  }
  // Swaps the two entries of the layer; either may be empty.
  void reverSetGridWithNull(Cell from, Cell to, int layer) {
    if (onBoard(from) && onBoard(to) && static_cast<unsigned>(layer) < kGridLayerCount) swapEntries(from, to, layer);
  }
  // The occupant beside the cell; an unknown direction looks at the cell itself.
  OccupantState* getArrountGrid(Cell cell, int direction, int layer) const;

  // Counts every change of an entry or a tile: equal revisions mean the same occupants on the same cells.
  std::uint64_t revision() const { return revision_; }
  // Clears the fall notes a store at the cell clears, without a store: for an occupant's catalogue row changed
  // in place.
  void touch(Cell cell);
  // Notes the game keeps per board cell about a fall from it (0 for none). The note is cleared by every change
  // of the cell or of one of the three cells below it (straight and the two diagonals), which is all a piece
  // standing there can fall into: an entry of any layer, a tile, or a touch. So a note set holds exactly while
  // none of those cells changed. The bits of kBesideBits are cleared as well by a change of the cell left or
  // right of it (what a diagonal slide reads of its sides), and those of kColumnBesideBits by a change in the
  // columns left and right of it at its row or above (what could fall into an empty side).
  static constexpr std::uint8_t kBesideBits = 0xF0;
  static constexpr std::uint8_t kColumnBesideBits = 0xC0;
  static_assert((kColumnBesideBits & kBesideBits) == kColumnBesideBits);
  std::uint8_t fallNote(CellIndex index) const { return fallNotes_[index]; }
  void setFallNote(CellIndex index, std::uint8_t note) { fallNotes_[index] = note; }

  const FloorTile* getGridFrame(Cell cell) const {
    if (!onBoard(cell)) return nullptr;
    const auto& tile = tiles_[cell.x][cell.y];
    return tile ? &*tile : nullptr;
  }
  FloorTile* tileAt(Cell cell);
  bool hasTile(Cell cell) const { return onBoard(cell) && hasTile_[indexOf(cell)]; }
  // Whether the cell at the index (of the board or its border, which has none) has a tile.
  bool hasTileAt(CellIndex index) const { return hasTile_[index]; }
  void setTile(Cell cell, std::optional<FloorTile> tile);

  std::vector<Cell> gridDiIsNotNullList;  // cells marked for a tile
  BoardRegistries registries;

  void updateBoardCount(int id, int delta) { registries.currentBoardCountDic[id] += delta; }

  // No cell of the layer holds an occupant (layer in range).
  bool layerEmpty(int layer) const { return !(occupiedLayers_ >> layer & 1u); }
  // The centre occupants whose row clears itself on contact (OccupantState::isCanAutoElimate), as the stores,
  // swaps and touches of their cells leave them (a row changed in place is followed by a touch of its cell).
  int selfClearingCentres() const { return selfClearingCount_; }
  // No cell of any layer above this one (in range) holds an occupant.
  bool emptyAbove(int layer) const { return (occupiedLayers_ >> layer >> 1) == 0; }

  // Occupant queries that need the rest of the cell.
  bool CheckCanClick(const OccupantState& occupant) const {
    for (int layer : {GRID_TOP, GRID_ALTOP}) {
      if (layerEmpty(layer)) continue;
      const OccupantState* over = getMapGridData(occupant.m_pos, layer);
      if (over && over->row && !over->row->CanClick) return false;
    }
    return occupant.row && occupant.row->isCanUse && occupant.row->CanClick;
  }
  bool CheckTopStopElimate(const OccupantState& occupant) const {
    if (layerEmpty(GRID_TOP)) return false;
    const OccupantState* top = getMapGridData(occupant.m_pos, GRID_TOP);
    return top && top->IsCheckCenter();
  }
  // The occupant can close a 2 by 2 square: usable, still and not held by a cover on top. A base piece that can
  // (isBaseGrid) so counts in a line too.
  bool closesSquare(const OccupantState& o) const { return o.isNormal() && !CheckTopStopElimate(o); }
  bool isCanCheckElimate(const OccupantState& o) const {
    return o.row && o.row->isCanUse && o.idle() && o.row->isCanElimate && !CheckTopStopElimate(o);
  }
  // The group search from a piece of id takes the occupant in: the same element, and it can be checked.
  bool joinsGroup(const OccupantState& o, int id) const { return o.m_Id == id && isCanCheckElimate(o); }
  bool isMEADOW(const OccupantState& occupant) const;

  // Would element id at cell make a match with the pieces already there (three in a line or a square)?
  bool checkGridIsSameBy(Cell cell, int id) const;
  // Whether the element ids alone around a board cell leave room for that: some line holds two cells of id
  // (up to two steps away), or the column and the row one each. A piece of another id is no part of a line
  // or a square, so a false here answers every match test of the cell without reading a catalogue row.
  // A cell at the index skip (another cell's index, or -1 for none) reads as not of id.
  bool idsMayMatch(Cell cell, int id, CellIndex skip = -1) const {
    const CellIndex index = indexOf(cell);
    const OccupantState* const* centre = &centreOrNone_[index];
    // One bit per cell read, in the order of kNearOffsets; the skipped cell's bit is cleared, and the table
    // answers for the eight bits at once.
    auto has = [&](int k) { return static_cast<unsigned>(centre[kNearOffsets[k]]->m_Id == id); };
    // Summed in pairs and quads so that each step is one scaled add.
    auto pair = [&](int k) { return has(k) + 2 * has(k + 1); };
    unsigned near = (pair(0) + 4 * pair(2)) + 16 * (pair(4) + 4 * pair(6));
    const unsigned fromSkip = static_cast<unsigned>(skip - index + kNearReach);
    near &= ~(fromSkip < kNearBits.size() ? kNearBits[fromSkip] : 0u);
    return kNearMayMatch[near];
  }

 private:
  // The eight cells idsMayMatch reads: up, down, left, right, then the four two steps away.
  static constexpr CellIndex kNearOffsets[8] = {-kDown,     kDown,     -kRight,     kRight,
                                                -2 * kDown, 2 * kDown, -2 * kRight, 2 * kRight};
  static constexpr int kNearReach = 2 * kRight;  // the largest distance of a near cell
  // By the offset from the cell plus kNearReach, the bit of that near cell; 0 for other offsets.
  static constexpr std::array<std::uint8_t, 2 * kNearReach + 1> kNearBits = [] {
    std::array<std::uint8_t, 2 * kNearReach + 1> bits{};
    for (int k = 0; k < 8; ++k) bits[kNearOffsets[k] + kNearReach] = static_cast<std::uint8_t>(1u << k);
    return bits;
  }();
  // By the bits of the near cells of one id, whether they leave room for a line or a square: two in a line
  // (the far cell counts only beside the near one), or one in the column and one in the row.
  static constexpr std::array<bool, 256> kNearMayMatch = [] {
    std::array<bool, 256> table{};
    for (unsigned m = 0; m < 256; ++m) {
      auto bit = [m](int k) { return static_cast<int>(m >> k & 1u); };
      const int column = bit(0) + bit(1) + (bit(0) & bit(4)) + (bit(1) & bit(5));
      const int row = bit(2) + bit(3) + (bit(2) & bit(6)) + (bit(3) & bit(7));
      table[m] = column >= 2 || row >= 2 || (column >= 1 && row >= 1);
    }
    return table;
  }();

  // Both cells on the board, the layer in range.
  void swapEntries(Cell from, Cell to, int layer) {
    ++revision_;
    const CellIndex a = indexOf(from), b = indexOf(to);
    renewNotes(a);
    renewNotes(b);
    auto& cells = cells_[layer];
    auto& slots = slots_[layer];
    std::swap(cells[a], cells[b]);
    std::swap(slots[a], slots[b]);
    if (layer == GRID_CENTER) {
      std::swap(centreOrNone_[a], centreOrNone_[b]);
      std::swap(selfClearing_[a], selfClearing_[b]);
    }
    if (cells[a]) cells[a]->m_pos = from;
    if (cells[b]) cells[b]->m_pos = to;
  }
  // The notes of the cell and of the three cells above it, whose pieces can fall into it, are cleared.
  void renewNotes(CellIndex index) {
    for (CellIndex i : {index, index - kDown, index - kDown - kRight, index - kDown + kRight}) fallNotes_[i] = 0;
    // The cells that have the changed one beside them, and those that have it above a cell beside them: its
    // row and those below, in the two columns beside (with their lower border, which keeps no note).
    for (CellIndex i : {index - kRight, index + kRight}) fallNotes_[i] &= ~kBesideBits;
    const CellIndex column = index & ~(kStride - 1);
    const int row = index & (kStride - 1);
    clearColumnBesideFrom(&fallNotes_[column - kRight], row);
    clearColumnBesideFrom(&fallNotes_[column + kRight], row);
  }
  // Clears kColumnBesideBits in the notes of one padded column from the row offset first to its end, eight
  // notes at a time through the masks of kBesideMasks.
  static void clearColumnBesideFrom(std::uint8_t* column, int first) {
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t words[2];
      std::memcpy(words, column, sizeof words);
      words[0] &= kBesideMasks[first][0];
      words[1] &= kBesideMasks[first][1];
      std::memcpy(column, words, sizeof words);
    } else {
      for (int i = first; i < kStride; ++i) column[i] &= ~kColumnBesideBits;
    }
  }
  // By the first row offset cleared, the masks of a column's two words of notes: the notes before it keep all
  // their bits, the others lose kColumnBesideBits.
  static_assert(kStride == 16);
  static constexpr std::array<std::array<std::uint64_t, 2>, kStride> kBesideMasks = [] {
    std::array<std::array<std::uint64_t, 2>, kStride> masks{};
    for (int first = 0; first < kStride; ++first)
      for (int i = 0; i < kStride; ++i) {
        const std::uint64_t keep = i < first ? 0xFF : 0xFF & ~kColumnBesideBits;
        masks[first][i / 8] |= keep << (8 * (i % 8));
      }
    return masks;
  }();
  static constexpr int kBoardCells = kColumns * kRows;

  // Per layer, the occupant of each padded cell, and for each board cell the slot of owners_ that keeps it:
  // a swap exchanges two pointers and two slot numbers, the owners stay where they are.
  std::array<std::array<OccupantState*, kPaddedCells>, kGridLayerCount> cells_{};
  std::array<const OccupantState*, kPaddedCells> centreOrNone_;  // cells_[GRID_CENTER] with kNoOccupant for null
  std::array<std::array<std::uint8_t, kPaddedCells>, kGridLayerCount> slots_{};
  std::array<std::array<std::shared_ptr<OccupantState>, kBoardCells>, kGridLayerCount> owners_;
  std::array<int, kGridLayerCount> layerCounts_{};  // occupied cells per layer
  unsigned occupiedLayers_ = 0;                     // bit l: layerCounts_[l] > 0
  std::array<std::array<std::optional<FloorTile>, kRows>, kColumns> tiles_;
  std::array<bool, kPaddedCells> hasTile_{};
  std::uint64_t revision_ = 0;
  std::array<std::uint8_t, kPaddedCells> fallNotes_{};
  // Whether the centre occupant of the cell was counted in selfClearingCount_.
  std::array<bool, kPaddedCells> selfClearing_{};
  int selfClearingCount_ = 0;
  // Counts the centre occupant of the cell again, after a store or a touch.
  void recountSelfClearing(CellIndex index) {
    const OccupantState* centre = cells_[GRID_CENTER][index];
    const bool counts = centre && centre->isCanAutoElimate();
    selfClearingCount_ += counts - selfClearing_[index];
    selfClearing_[index] = counts;
  }
};

}  // namespace board
