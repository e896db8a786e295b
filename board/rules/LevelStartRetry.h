#pragma once

#include <functional>
#include <optional>

// Which play level a start lands on when the asked one has no row in the level list: the next ids are
// tried in turn, but no more ids than the list has rows, so an empty or broken list ends the search.
namespace board {

struct LevelStartTry {
  std::optional<int> level;  // the first id with a row, or nothing
  int tries = 0;             // ids tried, the asked one included
};

// `hasRow` tells whether an id has a row; `onTry` (may be empty) is told each id tried, in order. Only the
// level found is a real start and is reported as one by the caller.
LevelStartTry findStartLevel(int id, int levelCount, const std::function<bool(int)>& hasRow,
                             const std::function<void(int)>& onTry = {});

}  // namespace board
