#include "board/rules/LevelStartRetry.h"

#include <algorithm>
#include <climits>

namespace board {

LevelStartTry findStartLevel(int id, int levelCount, const std::function<bool(int)>& hasRow,
                             const std::function<void(int)>& onTry) {
  LevelStartTry result;
  // The asked id is always tried once, even with an empty list.
  const int limit = std::max(levelCount, 1);
  for (int candidate = id; result.tries < limit; ++candidate) {
    ++result.tries;
    if (onTry) onTry(candidate);
    if (hasRow(candidate)) {
      result.level = candidate;
      break;
    }
    if (candidate == INT_MAX) break;
  }
  return result;
}

}  // namespace board
