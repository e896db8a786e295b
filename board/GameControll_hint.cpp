// GameControll: the hint search and its animation.
#include <functional>
#include <memory>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/ports/PanelGame.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/Sequence.h"

namespace {

// Local units for each move. The same distance and period go to the finger, which so keeps time
// with the pieces.
constexpr float kTipStep = 8;
constexpr float kTipPeriod = 0.4f;
// The count must stay even: seven moves out and seven back cancel, so a piece ends where it began
// after 14 x 0.4 = 5.6 seconds. An odd count would leave it 8 units off.
constexpr int kTipMoves = 14;

// Moves of the step along one axis, alternating from the first direction and ending where they began; the
// reference is forgotten at the end.
motion::TweenHandle playWiggle(gridControll& piece, bool alongX, float firstStep, std::function<void()> onEnd) {
  auto sequence = std::make_unique<motion::Sequence>();
  engine::SceneObject& object = piece.object();
  for (int i = 0; i < kTipMoves; ++i) {
    float step = i % 2 == 0 ? firstStep : -firstStep;
    engine::Vec3 by = alongX ? engine::Vec3{step, 0, 0} : engine::Vec3{0, step, 0};
    auto move = motion::moveLocal(object, by, kTipPeriod);
    // Makes the vector an offset from the current place. Without it the piece would travel to a
    // point near its parent's origin.
    move->setRelative();
    sequence->append(std::move(move));
  }
  motion::bindTo(*sequence, object);
  sequence->onComplete(std::move(onEnd));
  return motion::play(std::move(sequence)).handle();
}

// Takes the resting place from the piece's own cell, not from a remembered start, so it works at
// any moment of a wiggle or pulse. The tweens go first, or a running one would overwrite the
// position set here.
void putBack(gridControll* piece) {
  if (!piece) return;
  motion::killTweensOf(piece->object());
  board::Cell cell = piece->info().m_pos;
  piece->transform().setLocalPosition(GameControll::getPositionByPoint(cell.x, cell.y, 0));
  piece->transform().setLocalScale({1, 1, 1});
  piece->info().willBeClearn = false;
}

}  // namespace

// With refresAtonce it only answers whether a swap exists and leaves the hint list empty.
// Otherwise it ranks the hints, picks one and hands it to tipAnimation; with none to pick it
// refreshes the grid and returns false. True means a hint was chosen, not that it plays, since
// tipAnimation can still decline it.
bool GameControll::clearnTipWithPriority(bool refresAtonce, bool isRandomTip) {
  tipPosPriority = {};
  tipPosDirections = {GRID_LEFT, GRID_RIGHT, GRID_UP, GRID_DOWN};
  if (refresAtonce) return board::firstPossibleSwap(model_).has_value();
  tipPosPriority = board::searchHints(model_, [](int id) { return PanelGame::instance().checkCollect(id, false); });
  if (std::optional<board::tipGrid> hint = board::chooseHint(tipPosPriority, isRandomTip)) {
    tipAnimation(hint->posFrom, hint->posTo);
    return true;
  }
  refreshGrid();
  return false;
}

// Reuses the last answer while the model's revision is unchanged, because the search reads the
// model. The reuse path still resets the two lists that the skipped search would have reset.
bool GameControll::settledBoardHasMove(bool reusable) {
  if (reusable && settledMoveRevision_ == model_.revision()) {
    tipPosPriority = {};
    tipPosDirections = {GRID_LEFT, GRID_RIGHT, GRID_UP, GRID_DOWN};
    reSetGridCheckState();
  } else {
    settledMoveLeft_ = clearnTipWithPriority(true, true);
    settledMoveRevision_ = model_.revision();
  }
  settledMoveKnown_ = true;
  return settledMoveLeft_;
}

void GameControll::tipAnimation(board::Cell posFrom, board::Cell posTo) {
  forgetQuietPasses();
  stopTipGridClearn();
  gridControll* first = getMapGridData(posFrom, GRID_CENTER);
  gridControll* second = getMapGridData(posTo, GRID_CENTER);
  // Comes after the stop, so a declined hint still ends the previous one.
  if (!first || !second || !first->isNormal() || !second->isNormal() || isUserSkill) return;
  tipGridFirst = first;
  tipGridSecrond = second;
  if (posFrom == posTo) {
    auto pulse = std::make_unique<motion::Sequence>();
    // Runs 0.2 + 0.4 + 0.2 = 0.8 seconds and ends at scale 1. It has no end handler, so the piece
    // stays held until stopTipGridClearn.
    pulse->append(motion::scale(first->object(), 1.2f, 0.2));
    pulse->append(motion::scale(first->object(), 0.8f, 0.4));
    pulse->append(motion::scale(first->object(), 1.0f, 0.2));
    motion::bindTo(*pulse, first->object());
    tipSequenceFrom = motion::play(std::move(pulse)).handle();
    return;
  }
  // The two pieces start in opposite directions, towards each other. From (3,4) to (4,4) the first
  // starts with +8 on x and the second with -8, and the finger stands at the first, the one in the
  // smaller column.
  bool alongX = posFrom.x != posTo.x;
  float toward;
  gridControll* fingerAt;
  if (alongX) {
    toward = posTo.x > posFrom.x ? kTipStep : -kTipStep;
    fingerAt = posFrom.x < posTo.x ? first : second;
  } else {
    // Rows count downward, board units upward: the second piece lies above when its row is smaller.
    toward = posTo.y < posFrom.y ? kTipStep : -kTipStep;
    fingerAt = posFrom.y < posTo.y ? first : second;
  }
  PanelGame::instance().refreshFinger(true, !alongX, fingerAt->transform().position(), kTipStep, kTipPeriod);
  // The wiggle may outlast the board, so its end handlers hold a handle and look the board up
  // again.
  engine::Handle<GameControll> self = this;
  tipSequenceFrom = playWiggle(*first, alongX, toward, [self] {
    if (GameControll* board = self.get()) board->tipGridFirst.reset();
  });
  tipSequenceTo = playWiggle(*second, alongX, -toward, [self] {
    if (GameControll* board = self.get()) board->tipGridSecrond.reset();
  });
}

// Each sequence is killed before its piece is put back, as it would otherwise go on moving the
// piece. With no hint held, putBack gets null and moves nothing.
void GameControll::stopTipGridClearn() {
  forgetQuietPasses();
  motion::killTween(tipSequenceFrom);
  tipSequenceFrom = {};
  putBack(tipGridFirst.get());
  motion::killTween(tipSequenceTo);
  tipSequenceTo = {};
  putBack(tipGridSecrond.get());
  // Forgotten once put back: a later stop must not move or release a piece that a move has claimed since.
  tipGridFirst.reset();
  tipGridSecrond.reset();
  PanelGame::instance().refreshFinger(false);
}

void GameControll::resetTipTime() {
  tempTipTime = 0;
  isOperation = true;
}

void GameControll::clearnTipText() {
  // A fixed pair in column 2, used without a search. Row 1 is not smaller than row 0, so the first
  // piece starts with -8, and the finger stands at it.
  tipAnimation({2, 0}, {2, 1});
}
