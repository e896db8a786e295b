/*
 * Moves river occupants in two phases. Beginning a shift changes the occupants and lists the
 * pending work, but leaves the grid as it is; each listed carry or emptying writes its cell when
 * it is finished. In between, m_pos already names the target cell.
 */
#include "board/rules/RiverShift.h"

#include "board/model/BusyCounters.h"

namespace board {

RiverShift beginRiverShift(const BoardModel& model, const std::vector<std::pair<Cell, Cell>>& moves) {
  RiverShift shift;
  for (const auto& [from, to] : moves)
    for (int layer = GRID_BUTTOM; layer <= GRID_ALTOP; ++layer) {
      std::shared_ptr<OccupantState> occupant = model.entry(from, layer);
      if (!occupant) {
        // Records the present occupant, even one about to be carried off itself, so that finishing
        // can tell whether a newcomer has replaced it.
        shift.emptyings.push_back({to, layer, model.entry(to, layer)});
        continue;
      }
      // Paired with the -1 in finishCarry, so each carry must be finished exactly once for the
      // count to balance.
      BusyCounters::addBoom(1);
      occupant->willBeClearn = true;
      occupant->m_pos = to;
      shift.carries.push_back({occupant, to, layer});
    }
  return shift;
}

void finishCarry(BoardModel& model, const RiverShift::Carry& carry) {
  model.setMapGridData(carry.occupant, carry.to, carry.layer);
  carry.occupant->willBeClearn = false;
  BusyCounters::addBoom(-1);
}

void finishEmptying(BoardModel& model, const RiverShift::Emptying& emptying) {
  if (model.entry(emptying.to, emptying.layer) != emptying.before) return;
  model.setMapGridData(nullptr, emptying.to, emptying.layer);
}

}  // namespace board
