#pragma once

#include <optional>
#include <vector>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"

// Lines of equal pieces on the centre layer and the special a group of them makes. These read the board
// and the occupants' flags only; clearing and placing the special belong to the game controller.
namespace board {

// Occupants (never the centre itself) in unbroken lines from a centre cell.
using RunList = std::vector<OccupantState*>;

// A piece that takes part in matching while it stands still: usable, not clearing, moving or claimed, a
// base piece, and not held by a cover on top.
bool isCanGetToElimate(const BoardModel& model, const OccupantState& occupant);

// Whether a centre occupant up, down, left or right of the board cell at the index has the element id. Without
// one, no group search from a piece of the id there finds more than the piece.
inline bool sameIdBeside(const BoardModel& model, BoardModel::CellIndex index, int id) {
  auto same = [&](BoardModel::CellIndex i) { return model.centreOrNone(i).m_Id == id; };
  return same(index - BoardModel::kDown) || same(index + BoardModel::kDown) || same(index - BoardModel::kRight) ||
         same(index + BoardModel::kRight);
}

// Column (up, then down) and row (left, then right) runs around the occupant's own cell, appended to list.
void getColSameList(const BoardModel& model, const OccupantState& centre, RunList& list);
void getRowSameList(const BoardModel& model, const OccupantState& centre, RunList& list);
// The same around another cell, skipping pieces already visited by the current search.
RunList getColSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at);
RunList getRowSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at);
// The same into list, which is emptied first and keeps its storage from call to call.
void getColSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at, RunList& list);
void getRowSameListByPos(const BoardModel& model, const OccupantState& piece, Cell at, RunList& list);
// How many pieces getRowSameListByPos and getColSameListByPos would find, without making the lists.
struct RunCounts {
  int row = 0;
  int column = 0;
};
RunCounts sameCountsByPos(const BoardModel& model, const OccupantState& piece, Cell at);

// The diagonal cell that closes a 2 by 2 square with the centre, tried left-up, right-up, left-down,
// right-down; (-1, -1) for none or without a centre occupant.
Cell canCreateAircraft(const BoardModel& model, const RunList& column, const RunList& row, Cell centre, int elementId);
// canCreateAircraft of the lines getColSameListByPos and getRowSameListByPos find for the piece at a cell,
// without making the lists.
Cell squareCellByPos(const BoardModel& model, const OccupantState& piece, Cell at);

// The run list of a centre: both lines when each has two or more, else the longer one (first only when
// strictly longer), and with a square's diagonal added when that leaves two or fewer.
RunList arrangementList(const BoardModel& model, const RunList& first, const RunList& second,
                        const OccupantState& centre);
// The same into run, which keeps its storage from call to call.
void arrangementList(const BoardModel& model, const RunList& first, const RunList& second, const OccupantState& centre,
                     RunList& run);

// The special a run list makes around its centre cell; SKILL_NORMAL for none.
SKILL_TYPE specialOfRun(const RunList& run, Cell centre);

// Equal neighbouring pieces from a start piece, depth first up, down, left, then right. Marks the found
// pieces as visited; resetGridCheck clears those marks again.
void getArrountSameGrid(const BoardModel& model, OccupantState& start, std::vector<Cell>& found);
void resetGridCheck(const BoardModel& model, const std::vector<Cell>& cells, bool checked);
void reSetGridCheckState(const BoardModel& model);

// The cell of a flood-fill group whose lines clear, with those lines; nothing when no cell has a line of
// three or a square (three pieces in an L, for one).
struct GroupCentre {
  Cell centre;
  RunList run;
  SKILL_TYPE special = SKILL_NORMAL;
};
std::optional<GroupCentre> pickGroupCentre(const BoardModel& model, const std::vector<Cell>& group);
// The same into out, whose run keeps its storage from call to call; false (out unchanged) for nothing.
bool pickGroupCentre(const BoardModel& model, const std::vector<Cell>& group, GroupCentre& out);

// Where the special of a run is made: the centre when it can be clicked; else one clickable member drawn
// uniformly; nothing when no member can be clicked.
std::optional<Cell> chooseSpecialCell(const BoardModel& model, const RunList& run, Cell centre, BoardRandom& random);

}  // namespace board
