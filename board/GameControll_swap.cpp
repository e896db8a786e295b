// GameControll: touch input and the swap of two pieces.
#include "board/BoardDelay.h"
#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigCurve.h"
#include "board/rules/BoosterRules.h"
#include "board/rules/Score.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/motion/EngineTweens.h"

namespace {

using Pieces = std::vector<gridControll*>;
using PieceHandles = std::vector<engine::Handle<gridControll>>;

// Turns touches into swaps of neighbouring pieces. A press stores the first piece, a later touch
// on a neighbour stores the second, and slideEnd passes the pair to doExchange. That swaps the
// board data first and then triggers special pieces, clears matches after a delay, or slides both
// pieces back. Steps that run later hold handles to the pieces, which may be gone by then, and
// GameMovingCount is raised before each wait and lowered after it. The last methods move a falling
// piece in the data and test for sideways drops.
bool areNeighbours(board::Cell a, board::Cell b) {
  const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return dx + dy == 1;
}

bool isSpecial(const gridControll& g) {
  return g.info().sKILL > SKILL_NORMAL;
}

bool isRainbow(const gridControll& g) {
  return g.info().sKILL == SKILL_RAINBOW;
}

// Without a loaded config the wait is one second.
float exchangeTime() {
  const ConfigCurve* curve = ConfigCurve::i();
  return curve ? curve->exchageTime : 1.0f;
}

void playSound(const char* key) {
  UserUtility::Instance()->PlaySound(key);
}

PieceHandles handlesOf(const Pieces& list) {
  return PieceHandles(list.begin(), list.end());
}

// Moves a piece to the centre of its current cell at the given depth.
void tweenToCell(gridControll& piece, float depth, float seconds, std::function<void()> done) {
  // The target is read from the piece's data when the tween is made, so the data must already hold
  // the cell to move to.
  engine::Vec3 to = GameControll::getPositionByPoint(piece.info().m_pos.x, piece.info().m_pos.y, depth);
  auto tween = motion::moveLocal(piece.object(), to, seconds);
  if (done) tween->onComplete(std::move(done));
  motion::play(std::move(tween));
}

}  // namespace

void GameControll::setClickGrid(bool flg, engine::Vec2 pos, bool /*isDoubleClick*/, bool /*isMouseUp*/) {
  forgetQuietPasses();
  if (moveStep <= 0 || isOver || isRefresh || m_state == STATE_REFRESHGRID) return;
  const board::Cell cell = GetGridPosFromPosition(pos.x, pos.y);
  gridControll* centre = getMapGridData(cell, GRID_CENTER);

  if (isUserSkill) {
    firstClick = centre;
    if (board::takesBoosters(model_, cell)) {
      // A refused booster returns before setUserSkill, so the booster mode stays on and another
      // cell can be tried.
      if (!board::acceptsBooster(model_, cell, static_cast<board::ITEM_TYPE>(itemType))) return;
      userItem(cell, itemType);
      setUserSkill(false, board::ITEM_NONE);
    } else {
      setUserSkill(false, board::ITEM_NONE);
      tempTipTime = 0;
      isOperation = true;
      firstClick.reset();
    }
    return;
  }

  // With flg set this is a press and only stores the piece; without it the touch is compared with
  // the stored one.
  if (flg) {
    firstClick = centre && centre->isNormal() && centre->CheckCanClick() ? centre : nullptr;
    return;
  }
  gridControll* first = firstClick.get();
  // After a press on (3,4), a touch on (3,5) goes on, while (3,4) itself (distance 0) and (4,5)
  // (distance 2) are ignored.
  if (!first || !centre || !areNeighbours(first->info().m_pos, cell)) return;
  secrondClick = centre;
  if (centre->isNormal() && centre->CheckCanClick())
    slideEnd();
  else
    secrondClick.reset();
}

void GameControll::slideEnd() {
  if (moveStep <= 0) return;
  gridControll* first = firstClick.get();
  gridControll* second = secrondClick.get();
  if (!first || !second) {
    board::logDebug("firstClick or secrondClick is null");
    return;
  }
  if (areNeighbours(first->info().m_pos, second->info().m_pos))
    doExchange();
  else
    board::logDebug("firstClick and secrondClick is not cant exchange");
}

void GameControll::doExchange() {
  gridControll* first = firstClick.get();
  gridControll* second = secrondClick.get();
  if (!first || !second) return;
  stopTipGridClearn();
  // Cleared so that the rest of the same drag cannot start a second swap; a new press is needed.
  firstClick.reset();
  secrondClick.reset();

  // The data is swapped before anything else: the match search and the tweens below work from the
  // new cells.
  reverSetGrid(first->info().m_pos, second->info().m_pos);
  if (isDebug) {
    doMoveExchange(first, second, true, false);
    return;
  }
  tempTipTime = 0;
  isOperation = true;
  first->setWillBeClearn(true);
  second->setWillBeClearn(true);

  const engine::Handle<gridControll> firstHandle = first;
  const engine::Handle<gridControll> secondHandle = second;

  // Two special pieces, or a rainbow with any partner, act without a match. One other special
  // piece swapped with a plain one takes the match path below.
  if ((isSpecial(*first) && (isRainbow(*first) || isSpecial(*second))) || isRainbow(*second)) {
    playSound("SoundPlayerMove");
    const bool bothSpecial = isSpecial(*first) && isSpecial(*second);
    // When both are rainbows, or both are special and neither is a rainbow, only the first piece
    // slides and the second stays where it is drawn.
    const bool moveOne =
        (bothSpecial && !isRainbow(*first) && !isRainbow(*second)) || (isRainbow(*first) && isRainbow(*second));
    doMoveExchange(first, second, true, moveOne);
    // A refused pair returns before useMoves, so it costs no move.
    if (!isCanExchange(first, second)) {
      playSound("SoundError");
      doMoveExchange(first, second, false, false);
      reverSetGrid(first->info().m_pos, second->info().m_pos);
      return;
    }
    GameEvents::send(GameEvents::CanvasGuideHide);
    useMoves();
    GameMovingCount(1);
    board::delayEndsWithOwner(*this, exchangeTime(), [this, firstHandle, secondHandle] {
      if (firstHandle && secondHandle) triggerSkill(firstHandle.get(), secondHandle.get());
      // Lowered even when a piece has gone, so that it balances the raise before the wait.
      GameMovingCount(-1);
    });
    return;
  }

  Pieces firstList = arrangementList(getColSameList(first), getRowSameList(first), first);
  setGridWillBeClearn(firstList);
  Pieces secondList = arrangementList(getColSameList(second), getRowSameList(second), second);
  setGridWillBeClearn(secondList);
  for (gridControll* piece : {first, second})
    if (piece->isBaseGrid() && piece->info().sKILL == SKILL_NORMAL) piece->setWillBeClearn(false);

  // Each list needs at least two members to count, and the swapped piece is cleared besides them.
  // One matching side is enough to keep the swap.
  if (firstList.size() < 2 && secondList.size() < 2) {
    playSound("SoundError");
    doMoveExchange(first, second, false, false);
    // The data goes back only after the outward tweens have read their targets. The return tweens
    // start when those finish and so read the restored cells.
    reverSetGrid(first->info().m_pos, second->info().m_pos);
    return;
  }

  playSound("SoundPlayerMove");
  GameEvents::send(GameEvents::CanvasGuideHide);
  // This also sets comboNum to zero before the matches are resolved: if both sides match, the
  // first counts as combo 1 and the second as combo 2.
  useMoves();
  GameMovingCount(1);
  doMoveExchange(first, second, true, false);
  for (gridControll* piece : {first, second})
    if (piece->info().m_Id == ID_STONE) piece->reSetGridIndex();
  PlayCreateSkillSound(getCreateSkill(firstList, first->info().m_pos));
  PlayCreateSkillSound(getCreateSkill(secondList, second->info().m_pos));

  const PieceHandles firstMembers = handlesOf(firstList);
  const PieceHandles secondMembers = handlesOf(secondList);
  board::delayEndsWithOwner(*this, exchangeTime(), [this, firstHandle, secondHandle, firstMembers, secondMembers] {
    resolveSwappedPiece(firstHandle, firstMembers);
    resolveSwappedPiece(secondHandle, secondMembers);
    GameMovingCount(-1);
  });
}

void GameControll::resolveSwappedPiece(const engine::Handle<gridControll>& handle,
                                       const std::vector<engine::Handle<gridControll>>& members) {
  gridControll* piece = handle.get();
  if (!piece) return;
  Pieces list;
  for (const auto& member : members)
    if (gridControll* m = member.get()) list.push_back(m);
  // The size at the time of the swap decides, not the number of members still alive, so a match
  // stays a match if one has gone during the wait.
  if (members.size() < 2) {
    piece->setWillBeClearn(false);
    return;
  }
  // A copy of the cell, usable after the piece has been cleared.
  const board::Cell at = piece->info().m_pos;
  ++comboNum;
  AddScoreByType(Normal, getWordPositionByPoint(at.x, at.y, 0));
  createSkill(list, at, false);
  // Tested before the clearing calls, so that it sees the pieces as they were matched.
  const bool meadow = piece->isMEADOW() || checkHadMeadow(list);
  piece->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  for (gridControll* member : list) member->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  if (meadow) {
    createMEADOW(at);
    createMEADOWByList(list);
  }
}

bool GameControll::isCanExchange(gridControll* firstG, gridControll* sercondG) {
  if (!firstG || !sercondG) return false;
  // A rainbow refuses a partner that has no skill and is not a base piece; two rainbows pass.
  auto plainNonBase = [](const gridControll& g) { return g.info().sKILL == SKILL_NORMAL && !g.isBaseGrid(); };
  if (isRainbow(*firstG) && plainNonBase(*sercondG)) return false;
  if (isRainbow(*sercondG) && plainNonBase(*firstG)) return false;
  return true;
}

void GameControll::doMoveExchange(gridControll* firstGrid, gridControll* sercondGrid, bool flg, bool moveOne) {
  if (!firstGrid || !sercondGrid) return;
  const engine::Handle<gridControll> first = firstGrid;
  const engine::Handle<gridControll> second = sercondGrid;
  std::function<void()> done;
  // A failed swap has two legs: out to the swapped cells, then back through doMoveExchangeFail.
  // gameSpeed is the length of each leg in seconds.
  if (!flg)
    done = [this, first, second] {
      if (first && second) doMoveExchangeFail(first.get(), second.get());
    };
  tweenToCell(*firstGrid, -50, gameSpeed, std::move(done));
  if (!moveOne) tweenToCell(*sercondGrid, 0, gameSpeed, nullptr);
  GameMovingCount(1);
  board::delayEndsWithOwner(*this, gameSpeed, [] { GameMovingCount(-1); });
}

void GameControll::doMoveExchangeFail(gridControll* firstGrid, gridControll* sercondGrid) {
  for (gridControll* piece : {firstGrid, sercondGrid}) {
    if (!piece) continue;
    const engine::Handle<gridControll> handle = piece;
    // The mark set by doExchange is lifted only on arrival.
    tweenToCell(*piece, 0, gameSpeed, [handle] {
      if (gridControll* g = handle.get()) g->setWillBeClearn(false);
    });
  }
  GameMovingCount(1);
  board::delayEndsWithOwner(*this, gameSpeed, [] { GameMovingCount(-1); });
}

void GameControll::setGridWillBeClearn(const std::vector<gridControll*>& tempList) {
  if (tempList.size() < 2) return;
  for (gridControll* piece : tempList)
    if (piece) piece->setWillBeClearn(true);
}

void GameControll::DropGird(gridControll* gird, const std::vector<board::Cell>& listPos) {
  if (!gird || listPos.empty()) return;
  std::shared_ptr<OccupantState> data = gird->data();
  // The old slot must be emptied while m_pos and gridLayer still name it. The shared pointer taken
  // above keeps the data alive between the two slots.
  model_.setMapGridData(nullptr, data->m_pos, data->gridLayer);
  data->gridLayer = GRID_CENTER;
  data->m_pos = listPos.back();
  model_.setMapGridData(data, listPos.back(), GRID_CENTER);
  gird->doMoveByList(listPos);
  gird->renameForCell();
}

// True when the neighbouring cell can be filled but the cell above it holds something that cannot
// drop, in the top or centre layer. If the neighbour is (4,5), the cell looked at is (4,4); when
// that is empty the answer is false.
bool GameControll::checkDropLRD(int x, int y, int direct) const {
  const board::Cell next = getArrountPos({x, y}, direct);
  if (isPosCrossBorder(next) || !checkIsCanSupplement(next, false)) return false;
  const board::Cell above{next.x, next.y - 1};
  for (int layer : {GRID_TOP, GRID_CENTER}) {
    const OccupantState* o = model_.getMapGridData(above, layer);
    if (o && !o->isCanDrop()) return true;
  }
  return false;
}
