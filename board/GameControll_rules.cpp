// GameControll: the obstacle rules that run once after each move.
#include <algorithm>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/rules/MoveRules.h"
#include "core/data/UserUtility.h"
#include "core/util/CommonFunction.h"
#include "platform/motion/EngineTweens.h"

// Runs the obstacle rules that are due after a move; update() calls it once the board has settled
// and hadMove is set. Each rule has a flag that is flipped when it runs, so it does not run again
// until the flag is set back. The order matters for bubbles: arrivals at mouse holes are tested
// before the bubbles rise, so one that rises onto a hole now is found only on a later pass, and
// new bubbles come last and do not rise at once.
void GameControll::gameLogic() {
  if (isNeedCreateYuni) {
    createYuni();
    isNeedCreateYuni = false;
  }
  if (isNeedCreateYuniTop) {
    createYuniTop();
    isNeedCreateYuniTop = false;
  }
  if (!bubbleSoar) {
    bubbleSoar = true;
    arrivalsMouseHole();
    moveBubble();
    randomBubble();
  }
  if (!isNeddReturnCatWindow && !model_.registries.catWindowList.empty()) {
    returnCatWindow();
    isNeddReturnCatWindow = true;
  }
  if (isMoveRiver) {
    moveRiver();
    isMoveRiver = false;
  }
}

void GameControll::createYuni() {
  // Slime spreads by turning an existing centre piece into slime, not by adding an occupant.
  // Without a target nothing changes.
  std::optional<board::Cell> target = board::slimeSpreadTarget(model_, model_.registries.yuniList);
  if (!target) return;
  gridControll* piece = getMapGridData(*target, GRID_CENTER);
  if (!piece) return;
  piece->reSetGridInfo(std::to_string(ID_SLIME));
  std::vector<board::Cell>& slimes = model_.registries.yuniList;
  // The cell is listed only once, even if it was already registered.
  if (std::find(slimes.begin(), slimes.end(), *target) == slimes.end()) slimes.push_back(*target);
  UserUtility::Instance()->PlaySound("淤泥出现");
}

void GameControll::createYuniTop() {
  std::optional<board::CoverSpread> spread = board::slimeCoverSpreadTarget(model_, model_.registries.yuniTopList);
  if (!spread) return;
  board::BoardBuilder builder = boardBuilder();
  // The new cover takes its strength from the spread: the hit points choose the key it is built
  // from.
  builder.CreateGirdByStr(spread->cell.x, spread->cell.y, board::slimeCoverKey(spread->hitPoints), false, SKILL_NORMAL);
}

void GameControll::arrivalsMouseHole() {
  for (board::Cell hole : board::bubblesOnMouseHoles(model_, model_.registries.houseList)) {
    gridControll* mouseHole = getMapGridData(hole, GRID_ALBUTTOM);
    if (!mouseHole) continue;
    // The piece and what lies on top of it shrink together over 0.5 seconds, the same time the
    // hole without a light waits below.
    for (int layer : {GRID_CENTER, GRID_TOP})
      if (gridControll* shrinking = getMapGridData(hole, layer))
        trackLevelTween(motion::play(motion::scale(shrinking->object(), 0, 0.5)).handle());
    // The board stays busy until the arrival has played, so that no move is made after the level has ended.
    GameClearningCount(1);
    // The callback may run after the board is gone, so it keeps a handle and looks the board up
    // again. The hole is copied because the loop moves on.
    engine::Handle<GameControll> self = this;
    auto arrived = [self, hole] {
      GameControll* board = self.get();
      if (!board) return;
      GameClearningCount(-1);
      if (gridControll* centre = board->getMapGridData(hole, GRID_CENTER)) {
        centre->info().willBeClearn = true;
        centre->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
      }
      // With moveStep at 0 the end tests in update() lose the level, unless all goals are
      // complete.
      board->isOver = true;
      board->moveStep = 0;
    };
    // A hole without its light still ends the level, once the shrink has played.
    if (mouseHole->_ufo())
      mouseHole->playUfoAnimation(arrived);
    else
      delayEndsWithLevel(0.5f, arrived);
  }
}

void GameControll::moveBubble() {
  // The list names bubbles by cell; a rise moves a bubble, so follow the occupants themselves.
  std::vector<std::shared_ptr<OccupantState>> bubbles;
  // Listed cells that no longer hold a bubble are left out.
  for (board::Cell cell : model_.registries.bubbleList)
    if (auto entry = model_.entry(cell, GRID_TOP); entry && entry->m_Id == ID_BUBBLE) bubbles.push_back(entry);
  for (const auto& data : bubbles) {
    board::Cell from = data->m_pos;
    // An earlier rise in this loop may have changed the board, so each bubble must still stand
    // where it claims to before it moves.
    if (model_.entry(from, GRID_TOP) != data || !board::bubbleCanRise(model_, from)) continue;
    board::Cell above = board::getArrountPos(from, GRID_UP);
    // All four moves are started while the look-ups still give the old occupants; the entries are
    // swapped afterwards. The bubble rises with the piece it holds, and whatever was above comes
    // down.
    if (gridControll* topAbove = getMapGridData(above, GRID_TOP)) domoveOnGrid(topAbove, from);
    domoveOnGrid(getMapGridData(from, GRID_CENTER), above);
    domoveOnGrid(getMapGridData(above, GRID_CENTER), from);
    domoveOnGrid(getMapGridData(from, GRID_TOP), above);
    reverSetGridWithNull(from, above, GRID_TOP);
    reverSetGrid(from, above);
  }
  std::vector<board::Cell>& list = model_.registries.bubbleList;
  // The old cells are out of date after the rises, so the list is rebuilt from the bubbles still
  // on the board.
  list.clear();
  for (const auto& data : bubbles)
    if (model_.entry(data->m_pos, GRID_TOP) == data) list.push_back(data->m_pos);
}

void GameControll::randomBubble() {
  // Bubbles are added only in levels whose showMaxCountId is the bubble's id; showMaxCountNum then
  // goes to the pick as the limit.
  if (!_levelBean || _levelBean->LevelDB.showMaxCountId != std::to_string(ID_BUBBLE)) return;
  int maxCount = CommonFunction::ConvertInt(_levelBean->LevelDB.showMaxCountNum);
  board::BoardBuilder builder = boardBuilder();
  for (board::Cell cell : board::pickNewBubbles(board::newBubbleCandidates(model_), maxCount, boardRandom()))
    builder.CreateGirdByStr(cell.x, cell.y, std::to_string(ID_BUBBLE), false, SKILL_NORMAL);
}

void GameControll::returnCatWindow() {
  for (board::Cell cell : model_.registries.catWindowList) {
    gridControll* window = getMapGridData(cell, GRID_CENTER);
    if (!window || window->info().m_Id != ID_CAT_WINDOW) continue;
    // Whether a window heals depends on the hits noted around it. The note is wiped in either
    // case, so the next pass judges only what happens after this one.
    if (board::catWindowHeals(window->info(), window->arroundHadElimate())) window->resetBloodGrid(2);
    window->setArroundElimate(false);
  }
}
