#pragma once

#include <cstdint>

// The board's four busy counters, shared by the whole process. A setter adds a delta and keeps the old
// value when the sum would go below 0, so an unbalanced release can neither wedge nor free the board.
struct BusyCounters {
  static int movingCount;     // occupants in a move tween
  static int ClearningCount;  // occupants being cleared
  static int boomCount;       // running blasts and river shifts
  static int collectTarget;   // pieces flying to the goal bar
  // Counts every call that adds or resets: equal counts mean no occupant started or ended a move, a clear,
  // a blast or a flight in between.
  static std::uint64_t changes;

  static void addMoving(int delta) { add(movingCount, delta); }
  static void addClearning(int delta) { add(ClearningCount, delta); }
  static void addBoom(int delta) { add(boomCount, delta); }
  static void addCollect(int delta) { add(collectTarget, delta); }

  static bool isDrop() { return movingCount == 0; }
  static bool isClearn() { return ClearningCount == 0; }
  static bool isBoom() { return boomCount == 0; }
  static bool isCollect() { return collectTarget == 0; }
  static bool isQuiet() { return isDrop() && isClearn() && isBoom() && isCollect(); }

  // Sets all four to 0 directly (level start, tests).
  static void reset() {
    ++changes;
    movingCount = ClearningCount = boomCount = collectTarget = 0;
  }

 private:
  static void add(int& counter, int delta) {
    ++changes;
    long long sum = static_cast<long long>(counter) + delta;
    if (sum >= 0 && sum <= 0x7fffffff) counter = static_cast<int>(sum);
  }
};
