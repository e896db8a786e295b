#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/model/BoardModel.h"
#include "board/rules/GravityCells.h"

// Portal pairs and river chains as rules: where a piece goes through a portal and which river cell's
// contents go where. Moving the pieces belongs to the game controller.
namespace board {

// The group's entrance will feed its exit: it holds a piece that can fall, or its centre is empty and a
// piece will arrive there. False for a group without entrance.
bool checkPortaInCanDropByOutPoint(const BoardModel& model, int group);

// The portal test gravity passes to the cell tests: an exit is left to its own portal.
PortalFeed portalFeed();

// The move through the portal standing (on GRID_ALTOP) on a falling piece's cell or on an exit.
struct PortalMove {
  Cell entrance;  // the piece leaves this cell
  Cell exit;      // and is stored here, arriving from one row above
};
std::optional<PortalMove> portalMove(const BoardModel& model, const OccupantState& portal);

// The moves of one river shift, in the order they are made: for each group, every cell's contents one
// place down the sort order, then the first cell's contents to the last cell.
std::vector<std::pair<Cell, Cell>> riverMoves(const BoardRegistries& registries);

}  // namespace board
