#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"

// The reshuffle of a board without a move, as rules over the board: which pieces take part, the deal, the
// one sure move built after it, and the breaker of lines that would clear at once. The caller exchanges
// and recolours pieces through the callbacks, so that their scene objects follow.
namespace board {

// Exchanges the centre pieces of two cells.
using SwapPieces = std::function<void(Cell, Cell)>;
// Turns the centre piece of a cell into another colour.
using RecolourPiece = std::function<void(Cell, int elementId)>;

// A cell whose centre piece is dealt: no cover, or one whose element may be dealt under; a centre piece
// whose element may be dealt, and that is normal (or whose element is not usable).
bool isRefreshableCell(const BoardModel& model, Cell cell);
// The refreshable cells, x outer, y inner.
std::vector<Cell> refreshPool(const BoardModel& model);
// A clickable special on a cell whose cover is absent or refreshable: the player's move when no line is.
bool hasClickableSpecial(const BoardModel& model);

// A line cell: a base piece that can be clicked.
bool gridCanRefresdUpdate(const BoardModel& model, const OccupantState* piece);
// From pos (not counted), walks cell by cell in the direction appending line cells; stops at the first
// cell that is not one or when the list holds length cells (cells already in it count).
void getGridCanRefresh(const BoardModel& model, Cell pos, int direction, std::vector<Cell>& list, std::size_t length);
// Whether a line of three can be built through pos from the line cells around it.
bool canSatisfyRefresh(const BoardModel& model, Cell pos);
// The cells that will form the sure move with pos: three to the left, three across the row, three in the
// column, two in the column, or two in the row, in that order; nothing when none fits.
std::optional<std::vector<Cell>> creatRandonGridForRefresh(const BoardModel& model, Cell pos);

// The deal: the first remaining cell exchanges with a partner drawn from positions 1 to count - 2
// (position 1 when two remain), and both leave the list, until at most one remains.
void dealPool(std::vector<Cell> pool, BoardRandom& random, const SwapPieces& swap);

enum class SureMove {
  Built,
  NoCandidate,  // no piece of the most common colour can be part of a line
  NoLine,       // the candidate drawn has no line cells to build with
};
// Builds one sure move among the pool's pieces: the most common colour (ties to the first met), a
// candidate drawn among its pieces that can be lined up, and the line cells around it given that colour
// by exchanges with spare pieces of the colour, then by recolouring when more than one is still off.
SureMove buildSureMove(const BoardModel& model, const std::vector<Cell>& pool, BoardRandom& random,
                       const SwapPieces& swap, const RecolourPiece& recolour);

// The breaker: in passes over the list, each piece that would match where it stands exchanges with a
// listed neighbour (left, right, up, down) of another colour drawn uniformly. Each pass adds one to
// passes; a pass without a would-be match ends with false, the pass that brings passes to 10 with true.
bool checkCanEliamte(const BoardModel& model, const std::vector<Cell>& list, BoardRandom& random,
                     const SwapPieces& swap, int& passes);

}  // namespace board
