/*
 * Drives a level through the harness one frame at a time: run() waits until takesInput() holds,
 * gets a swap from chooseSwap() or the script, makes it and steps until the board takes input
 * again. Swaps that cost no move are remembered in refused_, which chooseSwap() filters out, so
 * the player cannot repeat a refused swap forever.
 */
#include "tests/board/support/AutoPlayer.h"

#include <string>

#include "board/ports/PanelGame.h"

namespace boardtest {

namespace {

// Rows run from 0 to 8, so x * 9 + y is unique per cell: (3, 4) gives 31. The pair keeps its
// direction, so the reverse swap has another key.
std::pair<int, int> swapKey(const board::tipGrid& swap) {
  return {swap.posFrom.x * 9 + swap.posFrom.y, swap.posTo.x * 9 + swap.posTo.y};
}

}  // namespace

AutoPlayResult AutoPlayer::play(int playLevel, long maxFrames) {
  return run(playLevel, nullptr, maxFrames);
}

AutoPlayResult AutoPlayer::replay(int playLevel, const std::vector<board::tipGrid>& script, long maxFrames) {
  return run(playLevel, &script, maxFrames);
}

bool AutoPlayer::takesInput() const {
  const GameControll& board = *game_.board;
  return game_.quiet() && board.m_state == STATE_GAME && board.moveStep > 0 && !board.isOver && !board.isStop &&
         !board.isRefresh;
}

std::optional<board::tipGrid> AutoPlayer::chooseSwap() {
  board::HintLists lists = board::searchHints(
      game_.board->model(), [](int elementId) { return PanelGame::instance().checkCollect(elementId, false); });
  for (const std::vector<board::tipGrid>& list : lists) {
    std::vector<board::tipGrid> open;
    for (const board::tipGrid& swap : list)
      if (!refused_.count(swapKey(swap))) open.push_back(swap);
    // A list whose swaps were all refused gives way to the next one.
    if (open.empty()) continue;
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    return open[pick(choice_)];
  }
  return std::nullopt;
}

AutoPlayResult AutoPlayer::run(int playLevel, const std::vector<board::tipGrid>* script, long maxFrames) {
  AutoPlayResult result;
  refused_.clear();
  GameControll& board = *game_.board;
  if (!board.StartLevel(playLevel)) return result;
  const int startMoves = board.moveStep;
  int movesLeft = startMoves;
  std::size_t scripted = 0;
  auto frame = [&] {
    game_.step();
    ++result.frames;
    // Frozen once the attempt is over, so later changes of moveStep do not count in movesUsed.
    if (!board.isOver) movesLeft = board.moveStep;
  };
  while (result.frames < maxFrames && !board.isStop) {
    std::optional<board::tipGrid> swap;
    if (takesInput()) {
      // A replay waits as the player did: for a frame on which the hint search offers a swap.
      swap = chooseSwap();
      // The script index advances only when a swap is taken. A spent script yields nothing, and
      // frames then run until the attempt stops or maxFrames is reached.
      if (script) swap = scripted < script->size() && swap ? std::optional((*script)[scripted++]) : std::nullopt;
    }
    if (!swap) {
      frame();
      continue;
    }
    const int before = board.moveStep;
    if (beforeSwap) beforeSwap(*swap);
    game_.swap(swap->posFrom, swap->posTo);
    result.swaps.push_back(*swap);
    // The swap plays out (a refused one goes over and back) before the next choice.
    do frame();
    while (!takesInput() && !board.isStop && result.frames < maxFrames);
    // An unchanged move count marks a refusal; a spent move changes the board, so earlier refusals
    // no longer apply.
    if (board.moveStep == before && !board.isOver)
      refused_.insert(swapKey(*swap));
    else
      refused_.clear();
  }
  result.finished = board.isStop;
  result.won = game_.trace.contains("sdk LevelPass " + std::to_string(board.mPlayLevelId));
  result.movesUsed = startMoves - movesLeft;
  result.score = board.score;
  result.stars = board.gameStar;
  return result;
}

}  // namespace boardtest
