// GameControll: matching and the creation of specials.
#include <any>
#include <utility>

#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "board/ports/PanelGame.h"
#include "board/rules/AroundHits.h"
#include "board/rules/FloorRules.h"
#include "board/rules/MatchRuns.h"
#include "board/rules/Score.h"
#include "board/rules/SwapRules.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

using Pieces = std::vector<gridControll*>;

// Occupants without a scene component (never expected on a running board) drop out of the list.
Pieces viewsOf(const board::RunList& run) {
  Pieces out;
  out.reserve(run.size());
  for (OccupantState* state : run)
    if (gridControll* view = viewOf(state)) out.push_back(view);
  return out;
}

// Null entries are dropped here, so callers may pass lists with gaps. The result borrows raw
// pointers from the pieces' data and owns nothing, which suits the single rule call it is built
// for.
board::RunList statesOf(const Pieces& pieces) {
  board::RunList out;
  out.reserve(pieces.size());
  for (gridControll* piece : pieces)
    if (piece) out.push_back(piece->data().get());
  return out;
}

using board::BoardModel;

// The neighbours of the cell at the index (other than the one at skip) that the group search would take into
// the group of a piece of the id; the last one found goes to *last.
int joiningNeighbours(const BoardModel& model, BoardModel::CellIndex index, int id, BoardModel::CellIndex skip,
                      BoardModel::CellIndex& last) {
  int count = 0;
  for (BoardModel::CellIndex step : {-BoardModel::kDown, BoardModel::kDown, -BoardModel::kRight, BoardModel::kRight}) {
    const BoardModel::CellIndex next = index + step;
    // Without this test a pair would count itself: asked from the second piece, the first one
    // joins as well, and every pair would pass as a possible group of three.
    if (next == skip) continue;
    // An empty cell reads as kNoOccupant, which has no row and so never joins.
    const OccupantState& o = model.centreOrNone(next);
    if (model.joinsGroup(o, id)) {
      ++count;
      last = next;
    }
  }
  return count;
}

// Whether the group search from the piece can find more than two pieces. A group of one or two is never
// cleared, and the search leaves no mark behind, so such a piece needs no search.
bool mayGroupThree(const BoardModel& model, const OccupantState& piece) {
  // A position off the board has no cell index, so nothing can be ruled out here and the full
  // search has to decide.
  if (!BoardModel::onBoard(piece.m_pos)) return true;
  const BoardModel::CellIndex at = BoardModel::indexOf(piece.m_pos);
  // Most pieces have no neighbour of their element at all: told by the ids alone, before any neighbour's row.
  if (!board::sameIdBeside(model, at, piece.m_Id)) return false;
  BoardModel::CellIndex next = at;
  const int around = joiningNeighbours(model, at, piece.m_Id, at, next);
  // Two joining neighbours and the piece itself already make three; with none it stands alone.
  // With exactly one the group can only grow through that neighbour. For pieces at (2,3) and
  // (3,3), the last line asks whether (3,3) has a joining neighbour other than (2,3).
  if (around != 1) return around > 1;
  BoardModel::CellIndex unused = next;
  return joiningNeighbours(model, next, piece.m_Id, at, unused) > 0;
}

}  // namespace

std::vector<gridControll*> GameControll::getColSameList(gridControll* gControl, std::vector<gridControll*> gridList) {
  // The list comes in by value, so the caller's own copy stays as it was. The run found by the
  // rule is appended after the entries already there, and a null piece adds nothing.
  if (!gControl) return gridList;
  board::RunList run;
  board::getColSameList(model_, gControl->info(), run);
  for (gridControll* view : viewsOf(run)) gridList.push_back(view);
  return gridList;
}

std::vector<gridControll*> GameControll::getRowSameList(gridControll* gControl, std::vector<gridControll*> gridList) {
  if (!gControl) return gridList;
  board::RunList run;
  board::getRowSameList(model_, gControl->info(), run);
  for (gridControll* view : viewsOf(run)) gridList.push_back(view);
  return gridList;
}

std::vector<gridControll*> GameControll::arrangementList(const std::vector<gridControll*>& list1,
                                                         const std::vector<gridControll*>& list2,
                                                         gridControll* checkPos) {
  // With no piece to check against, the longer list wins and a tie goes to the second one: 4
  // against 3 gives list1, 3 against 3 gives list2.
  if (!checkPos) return list1.size() > list2.size() ? list1 : list2;
  return viewsOf(board::arrangementList(model_, statesOf(list1), statesOf(list2), checkPos->info()));
}

board::Cell GameControll::canCreateAircraft(const std::vector<gridControll*>& listCol,
                                            const std::vector<gridControll*>& listRow, board::Cell mPos,
                                            int elementID) {
  return board::canCreateAircraft(model_, statesOf(listCol), statesOf(listRow), mPos, elementID);
}

SKILL_TYPE GameControll::getCreateSkill(const std::vector<gridControll*>& newList, board::Cell pos) {
  // An empty centre cell reads as SKILL_NORMAL, which createSkill takes to mean that no special is
  // due.
  if (!model_.getMapGridData(pos, GRID_CENTER)) return SKILL_NORMAL;
  return board::specialOfRun(statesOf(newList), pos);
}

// The special normally lands on the centre piece. With ischeckPos set and a centre that cannot be
// clicked, setCreateSkill looks for another cell instead. The result tells that the run earned a
// special, not that one was placed: it is true even if no other cell was found.
bool GameControll::createSkill(const std::vector<gridControll*>& newList, board::Cell pos, bool ischeckPos) {
  gridControll* centre = getMapGridData(pos, GRID_CENTER);
  if (!centre) return false;
  const SKILL_TYPE special = getCreateSkill(newList, pos);
  if (special == SKILL_NORMAL) return false;
  if (ischeckPos && !centre->CheckCanClick()) {
    setCreateSkill(newList, pos, special, true);
    return true;
  }
  centre->setSkill(special, true);
  // With SKILL_NORMAL and false this call only marks the members as merging into pos. The special
  // is already on the centre, which gets its own mark on the next line because the list need not
  // contain it.
  setCreateSkill(newList, pos, SKILL_NORMAL, false);
  centre->setsynthesisSkill(true, pos);
  return true;
}

// Members are first marked with pos. If a cell has to be chosen, they are marked a second time
// with that cell, so that they merge where the special really appears. When no cell is found the
// first marks stay and no special is set. Entries must not be null, unlike in the lists given to
// statesOf.
void GameControll::setCreateSkill(const std::vector<gridControll*>& newList, board::Cell pos, SKILL_TYPE skillType,
                                  bool checkCanClick) {
  for (gridControll* member : newList) member->setsynthesisSkill(true, pos);
  if (!checkCanClick) return;
  GameControll* game = instance();
  if (!game) return;  // nothing can be clicked without a board
  const std::optional<board::Cell> at = board::chooseSpecialCell(game->model_, statesOf(newList), pos, boardRandom());
  gridControll* chosen = at ? game->getMapGridData(*at, GRID_CENTER) : nullptr;
  if (!chosen) return;
  chosen->setSkill(skillType, true);
  for (gridControll* member : newList) member->setsynthesisSkill(true, *at);
}

// Kinds without a case stay silent, SKILL_NORMAL among them, so a match that makes no special can
// be passed in too.
void GameControll::PlayCreateSkillSound(SKILL_TYPE type) {
  switch (type) {
    case SKILL_VLINE:
    case SKILL_HLINE:
    case SKILL_BOOM:
    case SKILL_FIRE:
      UserUtility::Instance()->PlaySound("合成炸弹音效");
      break;
    case SKILL_RAINBOW:
      UserUtility::Instance()->PlaySound("合成彩球音效");
      break;
    default:
      break;
  }
}

bool GameControll::checkElimateByOne(gridControll* grid, bool /*isDropCheck*/) {
  return checkGroupOf(grid, nullptr);
}

// Finds the group around a piece and clears it if it has at least three cells. The failed table,
// when given, remembers cells whose group was not cleared, so that a sweep over many cells does
// not repeat the same search. With null, as from checkElimateByOne, nothing is remembered.
bool GameControll::checkGroupOf(gridControll* grid, FailedGroups* failed) {
  if (!grid || !grid->isNormal() || !grid->isBaseGrid() || !mayGroupThree(model_, grid->info())) return false;
  const board::Cell at = grid->info().m_pos;
  // The table speaks of cells, not pieces. An entry therefore counts only if this very piece is
  // the centre occupant of the cell it claims; a piece whose position and board entry disagree is
  // searched again.
  if (failed && BoardModel::onBoard(at) && (*failed)[at.x * BoardModel::kRows + at.y] &&
      model_.getMapGridData(at, GRID_CENTER) == &grid->info())
    return false;
  // The group's cells go into the board's spare list (a clear this starts may check again: that one takes a
  // new list).
  std::vector<board::Cell> group = std::exchange(groupCells_, {});
  // Clearing drops the old cells but keeps the memory, which is why the list is handed back to
  // groupCells_ at the end. A nested check finds groupCells_ empty and works on its own list.
  group.clear();
  board::getArrountSameGrid(model_, grid->info(), group);
  // The search marked the pieces it took: each stands at its own position when the piece marked at each
  // found position claims that position.
  bool standing = failed != nullptr;
  for (std::size_t i = 0; i < group.size() && standing; ++i) {
    const OccupantState* member = model_.getMapGridData(group[i], GRID_CENTER);
    standing = member && member->isChecked && member->m_pos == group[i];
  }
  // The loop above reads isChecked, so the marks can come off only now. They must be gone before
  // the clear below, since a check started by it would otherwise meet marks from this search.
  board::resetGridCheck(model_, group, false);
  const bool cleared = group.size() > 2 && checkClearnByList(group, {0, 0}, false);
  // A clear changes the board, so a group that failed earlier may succeed now. The whole table is
  // dropped, not just the cells of this group.
  if (failed && cleared) failed->fill(false);
  // The verdict holds for the whole group: a failed pair sets two entries, and the later check
  // from the other piece returns at once.
  if (standing && !cleared)
    for (board::Cell cell : group) (*failed)[cell.x * BoardModel::kRows + cell.y] = true;
  groupCells_ = std::move(group);
  return cleared;
}

bool GameControll::checkClearnByList(const std::vector<board::Cell>& posList, board::Cell /*skillPos*/,
                                     bool /*isDropCheck*/) {
  // More than two cells are not enough by themselves. If no centre can be picked, for instance,
  // the method returns before it has touched a piece, the score or the combo.
  std::optional<board::GroupCentre> group = board::pickGroupCentre(model_, posList);
  if (!group) return false;
  gridControll* centre = getMapGridData(group->centre, GRID_CENTER);
  if (!centre) return false;
  const Pieces run = viewsOf(group->run);
  const board::Cell at = group->centre;

  // Specials and merge marks are set before any piece is told to clear, because the clearing below
  // starts with the state the pieces have then.
  createSkill(run, at, true);
  AddScoreByType(Normal, getWordPositionByPoint(at.x, at.y, 0));
  PlayCreateSkillSound(getCreateSkill(run, at));
  // Each cleared group adds one. The count runs on through a cascade until update() finds the
  // board quiet, plays the combo and sets it back to 0.
  ++comboNum;
  // One meadow under the centre or the run is enough to spread it to all cells of the match. This
  // happens before the clearing, while the members still give their positions.
  if (centre->isMEADOW() || checkHadMeadow(run)) {
    createMEADOW(at);
    createMEADOWByList(run);
  }
  centre->setWillBeClearn(true);
  centre->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  for (gridControll* member : run) {
    member->setWillBeClearn(true);
    member->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  }
  // A match restarts the idle timer of the hint, and isOperation makes update() wait for
  // tipTimeLoop instead of tipTime.
  tempTipTime = 0;
  isOperation = true;
  return true;
}

std::vector<gridControll*> GameControll::getColSameListByPos(gridControll* gControl, board::Cell posTo) {
  if (!gControl) return {};
  return viewsOf(board::getColSameListByPos(model_, gControl->info(), posTo));
}

std::vector<gridControll*> GameControll::getRowSameListByPos(gridControll* gControl, board::Cell posTo) {
  if (!gControl) return {};
  return viewsOf(board::getRowSameListByPos(model_, gControl->info(), posTo));
}

namespace {

// Pieces of element id in unbroken lines from a cell, one way and then the other.
Pieces sameIdLine(const GameControll& board, int id, board::Cell from, int dx, int dy) {
  Pieces list;
  // The start cell is neither read nor listed. From (4,4) with dx 0 and dy 1 the walk visits
  // (4,3), (4,2) and on, then (4,5), (4,6) and on, each way ending at the first piece that does
  // not fit.
  for (int sign : {-1, 1})
    for (board::Cell c{from.x + sign * dx, from.y + sign * dy};; c = {c.x + sign * dx, c.y + sign * dy}) {
      gridControll* piece = board.getMapGridData(c, GRID_CENTER);
      if (!piece || !piece->info().row || !piece->info().row->isCanElimate || piece->info().m_Id != id) break;
      list.push_back(piece);
    }
  return list;
}

}  // namespace

std::vector<gridControll*> GameControll::getColSameListByPosAndId(int m_id, board::Cell posTo) {
  return sameIdLine(*this, m_id, posTo, 0, 1);
}

std::vector<gridControll*> GameControll::getRowSameListByPosAndId(int m_id, board::Cell posTo) {
  return sameIdLine(*this, m_id, posTo, 1, 0);
}

// The search leaves isChecked set on the pieces it takes. Pass the same list to resetGridCheck
// afterwards, as checkGroupOf does.
void GameControll::getArrountSameGrid(gridControll* gridC, board::Cell /*pos*/, std::vector<board::Cell>& vectList) {
  if (gridC) board::getArrountSameGrid(model_, gridC->info(), vectList);
}

void GameControll::resetGridCheck(const std::vector<board::Cell>& listPos, bool flg) {
  board::resetGridCheck(model_, listPos, flg);
}

bool GameControll::getMoveToPointListCol(gridControll* gControl, board::Cell pos) {
  if (!gControl) return false;
  return board::getMoveToPointListCol(model_, gControl->info(), pos);
}

void GameControll::reSetGridCheckState() {
  board::reSetGridCheckState(model_);
}

// The cell given may be uncovered and still hold nothing on the GRID_ALBUTTOM layer; true is
// returned only when a piece there was really told to clear.
bool GameControll::checkPopClearn(board::Cell tempPos) {
  if (!board::popsicleUncovered(model_, tempPos)) return false;
  gridControll* main = getMapGridData(tempPos, GRID_ALBUTTOM);
  if (!main) return false;
  main->setWillBeClearn(true);
  main->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
  return true;
}

bool GameControll::checkHadMeadow(const std::vector<gridControll*>& list) const {
  return board::checkHadMeadow(model_, statesOf(list));
}

void GameControll::createMEADOW(board::Cell pos) {
  // The border test comes first, so the growth rule is asked only about cells on the board.
  if (board::isPosCrossBorder(pos) || !board::meadowCanGrow(model_, pos)) return;
  ParseGird(pos.x, pos.y, std::to_string(ID_MEADOW), SKILL_NORMAL);
  // The meadow is laid either way; a goal that does not take it only skips the event below.
  if (!takeForGoal(ID_MEADOW)) return;
  engine::Vec3 at = getWordPositionByPoint(pos.x, pos.y, 0);
  if (GridImage_Di* tile = getGridFrame(pos)) at = tile->transform().position();
  GameEvents::send(GameEvents::goalItemEventGoal, ID_MEADOW, at);
}

void GameControll::createMEADOWByList(const std::vector<gridControll*>& list) {
  // Positions are copied before the first meadow is made, since createMEADOW builds occupants and
  // sends events while the loop runs.
  std::vector<board::Cell> cells;
  for (gridControll* member : list) cells.push_back(member->info().m_pos);
  for (board::Cell cell : cells) createMEADOW(cell);
}

void GameControll::CheckAroundElimate(board::Cell pos, int id) {
  for (OccupantState* target : board::aroundHitTargets(model_, pos))
    if (gridControll* view = viewOf(target)) view->ElimateByAround(id);
}

// The centre layer's container turns the board position into a world position, with parentTran as
// the fallback. With neither, the local position is returned unchanged.
engine::Vec3 GameControll::getWordPositionByPoint(int x, int y, float z) const {
  const engine::Vec3 local = getPositionByPoint(x, y, z);
  engine::SceneObject* container = layerContainer(GRID_CENTER);
  if (!container) container = parentTran.get();
  return container ? container->transform().transformPoint(local) : local;
}

void GameControll::ParseGird(int x, int y, const std::string& cellText, SKILL_TYPE createType) {
  board::BoardBuilder builder = boardBuilder();
  builder.ParseGird(x, y, cellText, createType);
}

bool GameControll::takeForGoal(int id) {
  // A checkCollect that has been set replaces the panel entirely; PanelGame is not asked as well.
  if (checkCollect) return checkCollect(id, 1);
  return PanelGame::instance().checkCollect(id, true);
}
