#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "board/rules/HintSearch.h"
#include "tests/board/support/BoardHarness.h"

namespace boardtest {

// How one automatic attempt at a level ended.
struct AutoPlayResult {
  bool finished = false;  // the attempt was decided (won or lost) within the frame bound
  bool won = false;
  int movesUsed = 0;
  int score = 0;
  int stars = 0;
  long frames = 0;                    // frames simulated from the level start to the decision
  std::vector<board::tipGrid> swaps;  // every swap made, in order, refused ones included
};

// Plays levels headless on a harness, as a player would: whenever the board takes input it swaps one of
// the pair the hint search ranks best, drawn with its own seeded source (the board's draws stay the
// engine's). Test and benchmark support, not a game feature.
class AutoPlayer {
 public:
  AutoPlayer(BoardHarness& game, std::uint64_t seed) : game_(game), choice_(seed) {}

  // Starts the play level and plays until the attempt is decided or maxFrames have run.
  AutoPlayResult play(int playLevel, long maxFrames);
  // The same, making the given swaps in order instead of choosing, each at the first frame the board
  // takes input; stops choosing once the script is spent.
  AutoPlayResult replay(int playLevel, const std::vector<board::tipGrid>& script, long maxFrames);

  // The board takes a swap now: quiet, playing, moves left, no reshuffle and no decided attempt.
  bool takesInput() const;
  // The swap it would make on the present board; nothing when the hint search finds none.
  std::optional<board::tipGrid> chooseSwap();

  // Called on each settled board the player is about to swap on, before the swap is made.
  std::function<void(const board::tipGrid&)> beforeSwap;

 private:
  AutoPlayResult run(int playLevel, const std::vector<board::tipGrid>* script, long maxFrames);

  BoardHarness& game_;
  std::mt19937_64 choice_;
  // Swaps the board refused since the last move that was spent; skipped when choosing again.
  std::set<std::pair<int, int>> refused_;
};

}  // namespace boardtest
