/*
 * Picks the element of a new piece, either forced towards the level's wanted count or drawn from a
 * drop table. Both pickers share one RefillState, and a forced piece clears hadMove, so later
 * picks are drawn until it is set again.
 */
#include "board/rules/RefillPick.h"

#include <charconv>

namespace board {

namespace {

std::optional<int> countOf(const RefillState& state, int id) {
  if (!state.boardCount) return std::nullopt;
  auto it = state.boardCount->find(id);
  if (it == state.boardCount->end()) return std::nullopt;
  return it->second;
}

// The whole text must be a number: "12a" gives 0, as does an empty text.
int idNumber(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

int createNewGrioByShowMaxId(RefillState& state) {
  state.hadMove = false;
  return idNumber(state.showMaxCountId);
}

int pickTopRefillId(RefillState& state, const DropTable& drops, BoardRandom& random) {
  const std::string& id = state.showMaxCountId;
  if (state.hadMove && id != "0" && id != "67" && !id.empty() && state.showMaxCountNum > 0) {
    std::optional<int> count = countOf(state, idNumber(id));
    // With 3 wanted, a count of 2 forces a piece and a count of 3 does not.
    if (!count || *count < state.showMaxCountNum) return createNewGrioByShowMaxId(state);
  }
  return pickDropId(drops, random);
}

int pickSpawnerId(RefillState& state, const std::array<DropTable, 5>& tables, int dropId, BoardRandom& random) {
  const std::string& id = state.showMaxCountId;
  if (id != "0" && !id.empty() && state.hadMove) {
    std::optional<int> count = countOf(state, idNumber(id));
    if (count && *count < state.showMaxCountNum) return createNewGrioByShowMaxId(state);
  }
  static const DropTable kNone;
  // Testing the range first keeps dropId - 1 within the five tables.
  return pickDropId(dropId >= 1 && dropId <= 5 ? tables[dropId - 1] : kNone, random);
}

}  // namespace board
