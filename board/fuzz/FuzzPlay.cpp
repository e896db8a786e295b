#include "board/fuzz/FuzzPlay.h"

#include <cstdio>
#include <cstdlib>

#include "board/BoardLog.h"
#include "platform/engine/Log.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/AutoPlayer.h"
#include "tests/board/support/BoardHarness.h"

namespace boardfuzz {
namespace {

// About three minutes of game time at 60 frames a second: far more than a shipped level takes.
constexpr long kMaxFrames = 10000;
// More match groups than this from one move is a cascade that does not end.
constexpr int kMaxComboGroups = 300;

}  // namespace

void playLevel(const std::map<std::string, std::string>& replaced, long maxBusyFrames) {
  boardtest::AuthoredLevels levels;
  levels.add(1, 900, 1, {});
  for (const auto& [id, text] : replaced) levels.replace(id, text);

  boardtest::BoardHarness game(7);
  boardtest::AutoPlayer player(game, 7);
  // Damaged data is logged line by line; the fuzzer's output is for findings.
  board::setLogSink([](board::LogLevel, std::string_view) {});
  engine::setLogSink([](engine::LogLevel, std::string_view) {});
  GameControll& board = *game.board;
  if (!board.StartLevel(1)) return;
  long busy = 0;
  for (long frame = 0; frame < kMaxFrames && !board.isStop; ++frame) {
    if (player.takesInput()) {
      if (std::optional<board::tipGrid> swap = player.chooseSwap()) game.swap(swap->posFrom, swap->posTo);
    }
    game.step();
    // The win settlement is bounded by the moves left, which the level start bounds, and by the most specials
    // it sets off; its match groups add up over all of them, so they are not one move's cascade.
    busy = game.quiet() || board.isSettlement ? 0 : busy + 1;
    const bool endlessCascade = !board.isSettlement && board.comboNum > kMaxComboGroups;
    if ((maxBusyFrames > 0 && busy > maxBusyFrames) || endlessCascade) {
      std::fprintf(stderr,
                   "the board does not settle: busy for %ld frames, %d match groups since the move, at frame %ld "
                   "(moves left %d, score %d)\n",
                   busy, board.comboNum, frame, board.moveStep, board.score);
      std::abort();
    }
  }
}

}  // namespace boardfuzz
