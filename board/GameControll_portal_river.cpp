// GameControll: portals and rivers.
#include <cstdlib>

#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/rules/PortalRiver.h"
#include "board/rules/RiverShift.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"

namespace {

using board::Cell;

// Both the tweens and the wait in finishRiverShift use this time. If they differed, the board
// entries would change before or after the pieces arrive.
constexpr float kRiverShiftSeconds = 0.3f;
constexpr float kHalfCell = 35;

std::string cellText(Cell cell) {
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Only cells that share a side count: (2,3) and (2,4) do, while (2,3) and (3,4) or a cell and
// itself do not.
bool areNeighbours(Cell a, Cell b) {
  return (a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1);
}

// The carried occupant's object travels to its new cell; the ends of a chain jump, growing from nothing half
// a cell from the target.
void showCarry(const board::RiverShift::Carry& carry, Cell from) {
  gridControll* view = viewOf(carry.occupant);
  if (!view) return;
  engine::SceneObject& object = view->object();
  const engine::Vec3 target = GameControll::getPositionByPoint(carry.to.x, carry.to.y, 0);
  if (!areNeighbours(from, carry.to)) {
    engine::Vec3 start = target;
    // The start lies on a side set by the direction of the jump. From (4,8) to (4,0) it is 35 less
    // than the target's y; from (0,4) to (8,4) it is 35 more than the target's x.
    if (from.x == carry.to.x)
      start.y += carry.to.y < from.y ? -kHalfCell : kHalfCell;
    else
      start.x += from.x < carry.to.x ? kHalfCell : -kHalfCell;
    const engine::Vec3 scale = object.transform().localScale();
    object.transform().setLocalScale({0, 0, scale.z});
    object.transform().setLocalPosition(start);
    motion::play(motion::scale(object, 1, kRiverShiftSeconds));
  }
  motion::play(motion::moveLocal(object, target, kRiverShiftSeconds));
}

// The board entries of a shift change together once its carries have arrived. An occupant that was destroyed
// on the way is not stored again; an emptying skips a cell that something else filled meanwhile.
engine::Routine finishRiverShift(engine::Handle<GameControll> game, board::RiverShift shift) {
  co_await engine::waitSeconds(kRiverShiftSeconds);
  GameControll* board = game.get();
  if (!board) co_return;
  for (const board::RiverShift::Carry& carry : shift.carries) {
    gridControll* view = viewOf(carry.occupant);
    if (!view) {
      // finishCarry is not run for a lost view, so the claim on the occupant and its boom count
      // are given back by hand.
      carry.occupant->willBeClearn = false;
      BusyCounters::addBoom(-1);
      continue;
    }
    // The model changes first, because the name and the index set next follow the piece's new
    // cell.
    board::finishCarry(board->model(), carry);
    view->renameForCell();
    view->reSetGridIndex();
  }
  for (const board::RiverShift::Emptying& emptying : shift.emptyings) board::finishEmptying(board->model(), emptying);
}

}  // namespace

// Every test comes before the first write, so a false result leaves the board as it was.
bool GameControll::checkPortalDrop(gridControll* portal) {
  if (!portal || !portal->data()) return false;
  std::optional<board::PortalMove> move = board::portalMove(model_, portal->info());
  if (!move) return false;
  std::shared_ptr<OccupantState> piece = model_.entry(move->entrance, GRID_CENTER);
  gridControll* view = viewOf(piece);
  if (!view) return false;
  // The piece appears one row before the exit and then falls in: for an exit at (4,5) it starts at
  // the position of (4,4).
  const engine::Vec3 aboveExit = getPositionByPoint(move->exit.x, move->exit.y - 1, 0);
  // The local shared pointer keeps the occupant alive while it stands in neither cell.
  model_.setMapGridData(nullptr, move->entrance, GRID_CENTER);
  model_.setMapGridData(piece, move->exit, GRID_CENTER);
  view->renameForCell();
  view->transform().setLocalPosition(aboveExit);
  // Only the centre entry has moved so far, so the follower is still looked up at the entrance.
  std::shared_ptr<OccupantState> follower = model_.entry(move->entrance, GRID_TOP);
  if (gridControll* followerView = viewOf(follower); followerView && follower->row && follower->row->isFollow)
    followerView->transform().setLocalPosition(aboveExit);
  setGridDoMove(move->entrance, move->exit, 0);
  fallAlong(*view, {move->exit});
  return true;
}

bool GameControll::checkPortaInCanDropByOutPoint(int group) const {
  return board::checkPortaInCanDropByOutPoint(model_, group);
}

void GameControll::sortRiverList() {
  board::BoardBuilder(model_, dropList, boardRandom()).sortRiverList();
}

void GameControll::moveRiver() {
  for (const auto& move : board::riverMoves(model_.registries)) reSetGridDataByRiver(move.first, move.second);
}

void GameControll::reSetGridDataByRiver(Cell from, Cell to) {
  board::logDebug("reSetGridDataByRiver posfrom is " + cellText(from) + " to " + cellText(to));
  // The shift is fixed once, then shown, then moved into the routine, which outlives this call.
  // Showing has to come before the move, as it reads the same carries.
  board::RiverShift shift = board::beginRiverShift(model_, {{from, to}});
  for (const board::RiverShift::Carry& carry : shift.carries) showCarry(carry, from);
  startRoutine(finishRiverShift(this, std::move(shift)));
}
