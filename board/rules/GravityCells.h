#pragma once

#include <optional>
#include <vector>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"

// The cell tests of gravity: where a piece can fall and whether a piece will arrive from above. They read
// the board only; moving the pieces belongs to the game controller.
namespace board {

// Whether the portal entrance paired with this exit can feed it; a portal exit is filled through its portal
// only. Null when portals are not considered.
using PortalFeed = bool (*)(const BoardModel&, Cell exit);

// Whether a piece can fall through the occupant (null: no occupant, so no).
inline bool isPassThrough(const OccupantState* o) {
  return o && o->row && o->row->isCanPass;
}

// The tests the gravity sweep asks of every piece, at the index of a board cell or of the border (which has no
// tile and nothing on it), inline.
// No piece can fall into the cell: no tile, or a piece that is not pass-through.
inline bool isSolidAt(const BoardModel& model, BoardModel::CellIndex i) {
  if (!model.hasTileAt(i)) return true;
  const OccupantState* centre = model.at(i, GRID_CENTER);
  return centre && !isPassThrough(centre);
}
// No tile and a pass-through centre.
inline bool gridIsPassAt(const BoardModel& model, BoardModel::CellIndex i) {
  return !model.hasTileAt(i) && isPassThrough(model.at(i, GRID_CENTER));
}
// The occupant lets a piece below it fall: its row lets pieces drop through it, and it is no busy follower.
inline bool letsDrop(const OccupantState& o) {
  return o.row && o.row->middleDrop && !(o.row->isFollow && !o.isNormal());
}
// isCanDrop at the index.
inline bool canDropAt(const BoardModel& model, BoardModel::CellIndex i, int layer) {
  // Most boards have nothing above the centre: the layer's own occupant decides.
  if (model.emptyAbove(layer)) {
    const OccupantState* o = model.at(i, layer);
    return !o || letsDrop(*o);
  }
  for (int l = kGridLayerCount - 1; l >= layer; --l) {
    const OccupantState* o = model.at(i, l);
    if (o && !letsDrop(*o)) return false;
  }
  return true;
}
// isHeldInPlace at the index of a board cell.
inline bool heldAt(const BoardModel& model, BoardModel::CellIndex from) {
  const BoardModel::CellIndex below = from + BoardModel::kDown;
  return isSolidAt(model, below) && !gridIsPassAt(model, below) && isSolidAt(model, below - BoardModel::kRight) &&
         isSolidAt(model, below + BoardModel::kRight);
}
// isHeldInPlace of a cell off the board, each cell read with its bounds test.
bool isHeldOffTheBoard(const BoardModel& model, Cell from);

bool isObstacle(const BoardModel& model, Cell cell);
// The cell can take a piece from above.
bool checkIsCanSupplement(const BoardModel& model, Cell cell, PortalFeed portalFeed = nullptr);
// A piece will arrive in this cell from its column.
bool fillUpCanDrop(const BoardModel& model, Cell cell);
// Some cell above (obstacles do not stop the scan) holds a piece that can fall and is not pass-through.
bool filldownUpCanDrop(const BoardModel& model, Cell cell);
// A piece will arrive in this cell straight or down one of the two upward diagonals.
bool loopFillUpCanDrop(const BoardModel& model, Cell cell);
// Nothing on the layers from the top down to layer holds its cell or is a busy follower.
inline bool isCanDrop(const BoardModel& model, Cell cell, int layer) {
  // Nothing stands off the board or below the first layer.
  if (!BoardModel::onBoard(cell)) return true;
  return canDropAt(model, BoardModel::indexOf(cell), layer > 0 ? layer : 0);
}
// No tile and a pass-through centre.
bool gridIsPass(const BoardModel& model, Cell cell);
// The cells below a piece it can travel through in one step; true when one of them can take it.
bool fliidownForPass(const BoardModel& model, Cell cell, std::vector<Cell>& path, PortalFeed portalFeed = nullptr);
// False on a spawner cell.
bool createMouthDropCheck(const BoardModel& model, Cell cell);

// The piece at the cell has nowhere to go: below and both lower diagonals are solid (no tile, or a piece
// that is not pass-through) and below is no pass-through gap. gravityStep of such a piece draws its side
// once and finds no step.
inline bool isHeldInPlace(const BoardModel& model, Cell from) {
  return BoardModel::onBoard(from) ? heldAt(model, BoardModel::indexOf(from)) : isHeldOffTheBoard(model, from);
}

// One gravity step of the piece at a cell, without the portal rule: straight down, a diagonal (side drawn
// with Range(0, 2), 1 is left first) or a path through pass-through cells.
struct GravityStep {
  enum Kind { Straight, Diagonal, Pass } kind = Straight;
  std::vector<Cell> path;  // the target last
};
std::optional<GravityStep> gravityStep(const BoardModel& model, Cell from, BoardRandom& random,
                                       PortalFeed portalFeed = nullptr);
// The same into step, whose path keeps its storage from one call to the next (a sweep over many pieces then
// allocates nothing); false, with step unspecified, when there is no step.
bool gravityStep(const BoardModel& model, Cell from, BoardRandom& random, GravityStep& step,
                 PortalFeed portalFeed = nullptr);

}  // namespace board
