#include "board/rules/GravityCells.h"

#include <algorithm>

namespace board {

namespace {

bool onBoard(Cell cell) {
  return !isPosCrossBorder(cell);
}

const OccupantState* centreAt(const BoardModel& model, Cell cell) {
  return model.getMapGridData(cell, GRID_CENTER);
}

bool isPortalExit(const OccupantState* o) {
  return o && (o->m_Id == ID_TRANSFERGATE || o->m_Id == ID_TRANSFERGATE2) && o->m_ngongneng == 2;
}

// The gravity tests at the index of a board cell or of the border, which has no tile and nothing on it.
using Index = BoardModel::CellIndex;

bool canSupplementAt(const BoardModel& model, Cell cell, Index i, PortalFeed portalFeed) {
  if (!model.hasTileAt(i)) return false;
  const OccupantState* centre = model.at(i, GRID_CENTER);
  if (portalFeed && !centre && isPortalExit(model.at(i, GRID_ALTOP)) && portalFeed(model, cell)) return false;
  if (!centre) return true;
  return isPassThrough(centre) && cell.y + 1 < BoardModel::kRows && !model.at(i + BoardModel::kDown, GRID_CENTER);
}

// The cell forms, for any cell: a cell off the board has no tile and nothing on it.
bool isSolid(const BoardModel& model, Cell cell) {
  return !BoardModel::onBoard(cell) || isSolidAt(model, BoardModel::indexOf(cell));
}

// isObstacle at the index of a board cell or of the border: the border has no tile.
bool isObstacleAt(const BoardModel& model, Index i) {
  for (int layer : {GRID_LAYER7, GRID_ALTOP, GRID_TOP}) {
    if (model.layerEmpty(layer)) continue;
    const OccupantState* o = model.at(i, layer);
    if (o && !(o->row && o->row->middleDrop)) return true;
  }
  if (!model.hasTileAt(i)) return true;
  const OccupantState* centre = model.at(i, GRID_CENTER);
  return centre && !centre->isCanDrop();
}

}  // namespace

bool isObstacle(const BoardModel& model, Cell cell) {
  return !onBoard(cell) || isObstacleAt(model, BoardModel::indexOf(cell));
}

bool checkIsCanSupplement(const BoardModel& model, Cell cell, PortalFeed portalFeed) {
  // A cell off the board has no tile, so nothing can be supplied to it.
  return BoardModel::onBoard(cell) && canSupplementAt(model, cell, BoardModel::indexOf(cell), portalFeed);
}

bool filldownUpCanDrop(const BoardModel& model, Cell cell) {
  for (int y = cell.y - 1; y >= 0; --y) {
    const OccupantState* o = centreAt(model, {cell.x, y});
    if (o && !isPassThrough(o) && o->isCanDrop()) return true;
  }
  return false;
}

bool fillUpCanDrop(const BoardModel& model, Cell cell) {
  if (!onBoard(cell)) return false;
  Index i = BoardModel::indexOf(cell);
  for (Cell c = cell; c.y >= 0; --c.y, i -= BoardModel::kDown) {
    const OccupantState* centre = model.at(i, GRID_CENTER);
    if (c.y == 0 && !centre) return true;
    if (!model.hasTileAt(i) && isPassThrough(centre)) return filldownUpCanDrop(model, c);
    if (centre && centre->isCanDrop() && model.CheckCanClick(*centre)) return true;
    if (isObstacleAt(model, i)) return false;
  }
  return false;
}

bool loopFillUpCanDrop(const BoardModel& model, Cell cell) {
  if (fillUpCanDrop(model, cell)) return true;
  if (isObstacle(model, cell)) return false;
  bool leftLive = true, rightLive = true;
  for (int k = 1; cell.y - k >= 0; ++k) {
    Cell left{cell.x - k, cell.y - k}, right{cell.x + k, cell.y - k};
    if (leftLive && isObstacle(model, left)) leftLive = false;
    if (rightLive && isObstacle(model, right)) rightLive = false;
    if (!leftLive && !rightLive) return false;
    if (leftLive && fillUpCanDrop(model, left)) return true;
    if (rightLive && fillUpCanDrop(model, right)) return true;
  }
  return false;
}

bool gridIsPass(const BoardModel& model, Cell cell) {
  return BoardModel::onBoard(cell) && gridIsPassAt(model, BoardModel::indexOf(cell));
}

bool fliidownForPass(const BoardModel& model, Cell cell, std::vector<Cell>& path, PortalFeed portalFeed) {
  bool useful = false;
  for (Cell c{cell.x, cell.y + 1}; c.y < BoardModel::kRows; ++c.y) {
    const bool takes = checkIsCanSupplement(model, c, portalFeed);
    if (!takes && !gridIsPass(model, c)) break;
    path.push_back(c);
    useful = useful || takes;
  }
  return !path.empty() && useful;
}

bool createMouthDropCheck(const BoardModel& model, Cell cell) {
  const OccupantState* o = model.getMapGridData(cell, GRID_ALBUTTOM);
  return !(o && o->m_Id == ID_CREATEDROP);
}

bool isHeldOffTheBoard(const BoardModel& model, Cell from) {
  const Cell below{from.x, from.y + 1};
  return isSolid(model, below) && !gridIsPass(model, below) && isSolid(model, {from.x - 1, from.y + 1}) &&
         isSolid(model, {from.x + 1, from.y + 1});
}

namespace {

bool stepTo(GravityStep& step, GravityStep::Kind kind, Cell target) {
  step.kind = kind;
  // In a sweep the path of the last step mostly holds its one cell already: that cell is overwritten.
  if (step.path.size() == 1) {
    step.path.front() = target;
  } else {
    step.path.assign(1, target);
  }
  return true;
}

// The rest of a step once the piece can move and cannot fall straight: a diagonal or a pass-through path.
// Kept out of line: most calls end before it.
[[gnu::noinline]] bool slideOrPass(const BoardModel& model, Cell from, Index at, BoardRandom& random, GravityStep& step,
                                   PortalFeed portalFeed) {
  const int first = random.Range(0, 2) == 1 ? -1 : 1;
  for (int dx : {first, -first}) {
    Cell side{from.x + dx, from.y}, diag{from.x + dx, from.y + 1};
    if (!canSupplementAt(model, diag, at + dx * BoardModel::kRight + BoardModel::kDown, portalFeed) ||
        !createMouthDropCheck(model, diag))
      continue;
    if (isObstacle(model, side) || (!centreAt(model, side) && !loopFillUpCanDrop(model, side)))
      return stepTo(step, GravityStep::Diagonal, diag);
  }
  step.path.clear();
  if (gridIsPassAt(model, at + BoardModel::kDown) && fliidownForPass(model, from, step.path, portalFeed)) {
    step.kind = GravityStep::Pass;
    return createMouthDropCheck(model, {from.x, from.y + 1});
  }
  return false;
}

}  // namespace

bool gravityStep(const BoardModel& model, Cell from, BoardRandom& random, GravityStep& step, PortalFeed portalFeed) {
  // Off the board there is no piece to move; from a board cell, the cells below are on the board or the border.
  if (!BoardModel::onBoard(from)) return false;
  const Index at = BoardModel::indexOf(from);
  const OccupantState* piece = model.at(at, GRID_CENTER);
  if (!piece) return false;
  // canDropAt, its usual case (nothing above the centre) read here without the call.
  if (!(model.emptyAbove(GRID_CENTER) ? letsDrop(*piece) : canDropAt(model, at, GRID_CENTER))) return false;
  // The usual step, decided first: straight down onto an empty tiled cell. Such a cell is never solid, so the
  // piece is not held, and it takes the piece unless it is a portal exit its portal feeds.
  const Index below = at + BoardModel::kDown;
  if (model.hasTileAt(below) && !model.at(below, GRID_CENTER) &&
      !(portalFeed && isPortalExit(model.at(below, GRID_ALTOP))))
    return stepTo(step, GravityStep::Straight, {from.x, from.y + 1});
  if (heldAt(model, at)) {
    // Most pieces of a board stand still; their draw of a side is kept, the search it would start is not.
    random.Range(0, 2);
    return false;
  }
  if (canSupplementAt(model, {from.x, from.y + 1}, below, portalFeed))
    return stepTo(step, GravityStep::Straight, {from.x, from.y + 1});
  return slideOrPass(model, from, at, random, step, portalFeed);
}

std::optional<GravityStep> gravityStep(const BoardModel& model, Cell from, BoardRandom& random, PortalFeed portalFeed) {
  GravityStep step;
  if (!gravityStep(model, from, random, step, portalFeed)) return std::nullopt;
  return step;
}

}  // namespace board
