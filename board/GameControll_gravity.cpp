// GameControll: gravity, refill and the per-frame match checks of landed pieces.
#include <algorithm>
#include <utility>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/rules/GravityCells.h"
#include "board/rules/MatchRuns.h"
#include "board/rules/PortalRiver.h"
#include "board/rules/RefillPick.h"
#include "board/rules/SelfClear.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "core/sdk_api/SdkApi.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

using board::Cell;

board::RefillState refillStateOf(GameControll& game) {
  board::RefillState state;
  state.hadMove = game.hadMove;
  if (game._levelBean) {
    state.showMaxCountId = game._levelBean->LevelDB.showMaxCountId;
    state.showMaxCountNum = CommonFunction::ConvertInt(game._levelBean->LevelDB.showMaxCountNum);
  }
  state.boardCount = &game.model().registries.currentBoardCountDic;
  return state;
}

// The board's source, counting the draws made through it.
class CountedRandom final : public board::BoardRandom {
 public:
  CountedRandom(board::BoardRandom& source, int& count) : source_(source), count_(count) {}
  int Range(int minInclusive, int maxExclusive) override {
    ++count_;
    return source_.Range(minInclusive, maxExclusive);
  }

 private:
  board::BoardRandom& source_;
  int& count_;
};

bool isPortal(const OccupantState* o) {
  return o && (o->m_Id == ID_TRANSFERGATE || o->m_Id == ID_TRANSFERGATE2) &&
         (o->m_ngongneng == 1 || o->m_ngongneng == 2);
}

}  // namespace

// Cell tests.

bool GameControll::isObstacle(Cell cell) const {
  return board::isObstacle(model_, cell);
}

bool GameControll::checkIsCanSupplement(Cell cell, bool checkPortal) const {
  return board::checkIsCanSupplement(model_, cell, checkPortal ? board::portalFeed() : board::PortalFeed{nullptr});
}

bool GameControll::fillUpCanDrop(Cell cell) const {
  return board::fillUpCanDrop(model_, cell);
}

bool GameControll::filldownUpCanDrop(Cell cell) const {
  return board::filldownUpCanDrop(model_, cell);
}

bool GameControll::loopFillUpCanDrop(Cell cell) const {
  return board::loopFillUpCanDrop(model_, cell);
}

bool GameControll::isCanDrop(Cell cell, int layer) const {
  return board::isCanDrop(model_, cell, layer);
}

bool GameControll::gridIsPass(Cell cell) const {
  return board::gridIsPass(model_, cell);
}

bool GameControll::fliidownForPass(Cell cell, std::vector<Cell>& path) const {
  return board::fliidownForPass(model_, cell, path, board::portalFeed());
}

bool GameControll::createMouthDropCheck(Cell cell) const {
  return board::createMouthDropCheck(model_, cell);
}

// Moving pieces.

void GameControll::storeAt(const std::shared_ptr<OccupantState>& occupant, Cell cell, int layer) {
  model_.setMapGridData(occupant, cell, layer);
  if (gridControll* view = viewOf(occupant)) view->renameForCell();
}

void GameControll::fallAlong(gridControll& piece, const std::vector<Cell>& cells) {
  piece.info().fellUnlanded = true;
  piece.doMoveByList(cells);
}

void GameControll::setGridDoMove(Cell from, Cell to, float delay) {
  if (model_.layerEmpty(GRID_TOP)) return;  // most boards: no follower anywhere
  std::shared_ptr<OccupantState> follower = model_.entry(from, GRID_TOP);
  if (!follower || !follower->row || !follower->row->isFollow) return;
  model_.setMapGridData(nullptr, from, GRID_TOP);
  storeAt(follower, to, GRID_TOP);
  if (gridControll* view = viewOf(follower)) view->doMoveToPosition(to, delay);
}

bool GameControll::Stepbystepilling(gridControll* piece, bool isMove) {
  if (!piece || !piece->data()) return false;
  const Cell p = piece->info().m_pos;
  if (!isCanDrop(p, GRID_CENTER)) return false;
  // The portal's own state first: its view is visited only for a portal (a view shows the occupant it is bound
  // to, so the state is the view's).
  if (const OccupantState* top = model_.getMapGridData(p, GRID_ALTOP); isPortal(top))
    if (gridControll* portal = viewOf(top); portal && checkPortalDrop(portal)) return true;

  CountedRandom random(boardRandom(), fillDraws_);
  board::GravityStep& step = gravityScratch_;
  if (!board::gravityStep(model_, p, random, step, board::portalFeed())) return false;
  if (!isMove) return true;
  // The view keeps its occupant while the model lets go of it.
  const std::shared_ptr<OccupantState>& data = piece->data();
  const Cell target = step.path.back();
  model_.setMapGridData(nullptr, p, GRID_CENTER);
  storeAt(data, target, GRID_CENTER);
  if (step.kind != board::GravityStep::Pass) setGridDoMove(p, target, 0);
  fallAlong(*piece, step.path);
  return true;
}

bool GameControll::standsHeld(Cell cell) {
  if (isPosCrossBorder(cell)) return false;
  const board::BoardModel::CellIndex index = board::BoardModel::indexOf(cell);
  if (const std::uint8_t note = model_.fallNote(index)) return note == kNoteHeld;
  // An occupant above the centre lets the piece drop by its row alone, unless its row follows the piece: then
  // its busy flags count too, and they change without a change of the board, so such a cell is tested every
  // time. (Entries, tiles and rows changed in place clear the cell's note.)
  bool stable = true;
  if (!model_.emptyAbove(GRID_CENTER))
    for (int layer = GRID_CENTER + 1; layer < kGridLayerCount && stable; ++layer) {
      const OccupantState* above = model_.at(index, layer);
      stable = !above || !(above->row && above->row->isFollow);
    }
  // Pure reads in any order: the one that fails for a free piece (what is below it) is asked first.
  const bool held = model_.at(index, GRID_CENTER) && board::isHeldInPlace(model_, cell) &&
                    board::isCanDrop(model_, cell, GRID_CENTER) && !isPortal(model_.at(index, GRID_ALTOP));
  if (stable) model_.setFallNote(index, held ? kNoteHeld : kNoteFree);
  return held;
}

std::uint8_t GameControll::stuckForNow(Cell cell) const {
  using Index = board::BoardModel::CellIndex;
  constexpr Index kDown = board::BoardModel::kDown, kRight = board::BoardModel::kRight;
  const Index at = board::BoardModel::indexOf(cell);
  // No portal can feed or take the piece: nothing over the centre of the cell, the one below or the diagonals.
  for (Index i : {at, at + kDown, at + kDown - kRight, at + kDown + kRight})
    if (model_.at(i, GRID_ALTOP)) return 0;
  // A pass-through piece below or on a diagonal makes the step read further down.
  if (board::isPassThrough(model_.at(at + kDown, GRID_CENTER))) return 0;
  std::uint8_t note = kNoteStuck;
  for (Index side : {at - kRight, at + kRight}) {
    const Index diagonal = side + kDown;
    if (!model_.hasTileAt(diagonal)) continue;  // nothing can slide there, whatever stands beside
    const OccupantState* onDiagonal = model_.at(diagonal, GRID_CENTER);
    if (board::isPassThrough(onDiagonal)) return 0;
    // An open diagonal is refused for the piece beside it, or for an empty side that its column above can fill
    // (what the slide asks first: a side refused so reads no further than that column).
    if (onDiagonal || model_.at(side, GRID_CENTER)) continue;
    if (!board::fillUpCanDrop(model_, {side > at ? cell.x + 1 : cell.x - 1, cell.y})) return 0;
    note = kNoteStuckBelowColumn;
  }
  return note;
}

std::uint8_t GameControll::stuckBeforeStep(Cell cell) const {
  using Index = board::BoardModel::CellIndex;
  constexpr Index kDown = board::BoardModel::kDown, kRight = board::BoardModel::kRight;
  const Index at = board::BoardModel::indexOf(cell);
  // The usual step, told first: an empty tiled cell below takes the piece (stuckForNow refuses a portal exit).
  if (model_.hasTileAt(at + kDown) && !model_.at(at + kDown, GRID_CENTER)) return 0;
  // A piece held by what stands over it takes no step and makes no draw.
  if (!board::isCanDrop(model_, cell, GRID_CENTER)) return 0;
  const std::uint8_t note = stuckForNow(cell);
  if (!note) return 0;
  // What stuckForNow leaves to the step: an open diagonal beside an obstacle takes the piece.
  for (int dx : {-1, 1}) {
    const Index diagonal = at + dx * kRight + kDown;
    if (model_.hasTileAt(diagonal) && !model_.at(diagonal, GRID_CENTER) && isObstacle({cell.x + dx, cell.y})) return 0;
  }
  return note;
}

bool GameControll::sweepStep(gridControll& piece, int& sidesOwed) {
  const OccupantState& info = piece.info();
  const bool own = model_.getMapGridData(info.m_pos, GRID_CENTER) == &info;
  if (own && standsHeld(info.m_pos)) {
    ++fillDraws_;
    ++sidesOwed;
    return false;
  }
  // A free piece whose step would find nowhere after its one side draw owes that draw like a standing one.
  if (own) {
    const board::BoardModel::CellIndex index = board::BoardModel::indexOf(info.m_pos);
    if (model_.fallNote(index) == kNoteFree)
      if (const std::uint8_t stuck = stuckBeforeStep(info.m_pos)) {
        model_.setFallNote(index, stuckNote(stuck));
        ++fillDraws_;
        ++sidesOwed;
        return false;
      }
  }
  boardRandom().skipSides(std::exchange(sidesOwed, 0));
  const int drawsBefore = fillDraws_;
  if (Stepbystepilling(&piece, true)) return true;
  // A free piece (noted so by standsHeld: nothing above it follows it) that drew its side and went nowhere.
  if (own && fillDraws_ == drawsBefore + 1) {
    const board::BoardModel::CellIndex index = board::BoardModel::indexOf(info.m_pos);
    if (model_.fallNote(index) == kNoteFree)
      if (const std::uint8_t stuck = stuckForNow(info.m_pos)) model_.setFallNote(index, stuckNote(stuck));
  }
  return false;
}

// New pieces.

const std::array<board::DropTable, 5>& GameControll::spawnerTables() {
  if (spawnerTablesOf_ != _levelBean) {
    spawnerTablesOf_ = _levelBean;
    spawnerTables_ = {};
    if (_levelBean) {
      const LevelDB& level = _levelBean->LevelDB;
      const std::string* texts[] = {&level.dropconfig1, &level.dropconfig2, &level.dropconfig3, &level.dropconfig4,
                                    &level.dropconfig5};
      for (std::size_t i = 0; i < spawnerTables_.size(); ++i) spawnerTables_[i] = board::parseDropConfig(*texts[i]);
    }
  }
  return spawnerTables_;
}

int GameControll::createNewGrioByShowMaxId() {
  board::RefillState state = refillStateOf(*this);
  int id = board::createNewGrioByShowMaxId(state);
  hadMove = state.hadMove;
  return id;
}

int GameControll::getCreateGridRandomId() {
  return board::pickDropId(dropList, boardRandom());
}

int GameControll::getCreateGridRandomIdByDropId(int DropId) {
  board::RefillState state = refillStateOf(*this);
  int id = board::pickSpawnerId(state, spawnerTables(), DropId, boardRandom());
  hadMove = state.hadMove;
  return id;
}

gridControll* GameControll::placeNewPiece(int id, Cell cell, Cell from) {
  board::BoardBuilder builder = boardBuilder();
  OccupantState* placed = builder.CreateGirdById(cell.x, cell.y, id, true, SKILL_NORMAL);
  if (!placed) return nullptr;
  gridControll* view = viewOf(model_.entry(placed->m_pos, placed->gridLayer));
  if (!view) return nullptr;
  view->transform().setLocalPosition(getPositionByPoint(from.x, from.y, 0));
  newPiecePath_.assign(1, cell);
  fallAlong(*view, newPiecePath_);
  return view;
}

void GameControll::createNewGridByPoint(const std::string& key, Cell cell) {
  int id = 0;
  if (key == "0") {
    board::RefillState state = refillStateOf(*this);
    id = board::pickTopRefillId(state, dropList, boardRandom());
    hadMove = state.hadMove;
  } else {
    id = CommonFunction::ConvertInt(key);
  }
  placeNewPiece(id, {cell.x, 0}, cell);
}

void GameControll::createNewGridByDropPoint(const std::string& key, Cell cell) {
  int id = key == "0" ? getCreateGridRandomId() : CommonFunction::ConvertInt(key);
  placeNewPiece(id, cell, {cell.x, cell.y - 1});
}

// One frame.

void GameControll::fillDown() {
  // Pieces still falling do not stop the skip: a fall ends with the end of its move, a change of the busy
  // counters.
  if (quietFill_.holds(model_)) {
    // A gravity step's only draw is the side of a diagonal, Range(0, 2).
    boardRandom().skipSides(quietFill_.draws);
    return;
  }
  const QuietPass before{true, model_.revision(), BusyCounters::changes, 0};
  fillDraws_ = 0;
  bool acted = false;

  for (Cell cell : std::vector<Cell>(model_.registries.createList)) {
    const OccupantState* spawner = model_.getMapGridData(cell, GRID_ALBUTTOM);
    if (!checkIsCanSupplement(cell, true) || loopFillUpCanDrop({cell.x, cell.y - 1}) || !spawner ||
        spawner->m_Id != ID_CREATEDROP)
      continue;
    acted = true;
    const int dropId = spawner->DropId;
    GameEvents::send(GameEvents::createMouthNewCreateNewObjeact);
    createNewGridByDropPoint(std::to_string(getCreateGridRandomIdByDropId(dropId)), cell);
  }

  // The side draws of standing pieces are made together, before any draw whose value counts.
  int sidesOwed = 0;
  int standing = 0;  // the remembered standing pieces, whose draws count with the pass's
  auto drawOwedSides = [&sidesOwed] { boardRandom().skipSides(std::exchange(sidesOwed, 0)); };
  // This frame's landings, in storage kept from frame to frame (taken out while in use).
  std::vector<engine::Handle<gridControll>> landed = std::move(landedSpare_);
  landed.clear();
  for (int y = board::BoardModel::kRows - 1; y >= 0; --y) {
    for (int x = 0; x < board::BoardModel::kColumns; ++x) {
      const board::BoardModel::CellIndex index = board::BoardModel::indexOf({x, y});
      OccupantState* data = model_.at(index, GRID_CENTER);
      if (!data) continue;
      // The view shows the occupant it was bound to (gridControll::bind writes both links, once), so the
      // piece's own state is data: the tests below read it there, without a visit to the piece.
      // The remembered standing or stuck piece first, the most common case: its note was set by sweepStep for
      // this occupant with this row (a store or a change of row clears it), which passed the tests of its row
      // below then, so only its flags, its cell and its view are asked again. It has landed, and its step makes
      // its one side draw and goes nowhere: sweepStep's answer.
      const std::uint8_t note = model_.fallNote(index);
      auto restsWhereNoted = [&] {
        return data->still() && !data->fellUnlanded && data->m_pos.x == x && data->m_pos.y == y && viewOf(data);
      };
      if ((note & (kNoteHeld | kNoteStuck | kNoteStuckBelowColumn)) && restsWhereNoted()) {
        ++standing;
        ++sidesOwed;
        continue;
      }
      // A piece stuck for what the columns beside can drop, where only those columns changed: the same test.
      if (note == (kNoteFree | kNoteStuckSides) && restsWhereNoted()) {
        if (stuckForNow({x, y}) == kNoteStuckBelowColumn) {
          model_.setFallNote(index, note | kNoteStuckBelowColumn);
          ++standing;
          ++sidesOwed;
          continue;
        }
        model_.setFallNote(index, kNoteFree);
      }
      if (!data->isNormal() || !data->isCanDrop()) continue;
      gridControll* piece = viewOf(data);
      if (!piece) continue;
      if (sweepStep(*piece, sidesOwed)) {
        acted = true;
        dropGridList.emplace_back(piece);
        tempTipTime = 0;
        isOperation = true;
        continue;
      }
      if (!data->fellUnlanded) continue;
      drawOwedSides();
      data->fellUnlanded = false;
      acted = true;
      if (board::landedPieceClearsItself(model_, *data)) {
        piece->setClearnTime(0, 0);
        piece->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
      }
      landed.emplace_back(piece);
    }
  }
  drawOwedSides();
  fillDraws_ += standing;

  for (const engine::Handle<gridControll>& handle : landed) {
    gridControll* piece = handle.get();
    if (!piece || checkElimateByOne(piece, true)) continue;
    piece->playDropAni();
    sdk_api::SDKData* sdkData = sdk_api::services().sdkData;
    if (sdkData && sdkData->IsShowFlyRedBag() && mPlayLevelId > 1)
      GameEvents::send(GameEvents::HongBaoUIAddHongBao, piece->transform().position());
  }
  landedSpare_ = std::move(landed);

  for (int x = 0; x < board::BoardModel::kColumns; ++x) {
    // Most columns are full: a top cell holding a piece that is not pass-through takes no new piece.
    const OccupantState* top = model_.at(board::BoardModel::indexOf({x, 0}), GRID_CENTER);
    if (top && !board::isPassThrough(top)) continue;
    if (checkIsCanSupplement({x, 0}, true)) {
      acted = true;
      createNewGridByPoint("0", {x, -1});
    }
  }

  quietFill_ = before;
  quietFill_.valid = !acted && before.holds(model_);
  quietFill_.draws = fillDraws_;
}

void GameControll::autoCheckelimate() {
  reSetGridCheckState();
  // A check that finds nothing leaves every visited mark clear, as the reset above does.
  if (dropGridList.empty() && quietCheck_.holds(model_)) return;
  const QuietPass before{true, model_.revision(), BusyCounters::changes, 0};
  bool found = false;
  FailedGroups failed{};
  std::vector<engine::Handle<gridControll>> dropped;
  dropped.swap(dropGridList);
  // A view shows the occupant it is bound to, so its test is the model's test of that occupant.
  for (const engine::Handle<gridControll>& handle : dropped)
    if (gridControll* piece = handle.get(); piece && piece->data() && model_.isCanCheckElimate(piece->info()))
      found = checkGroupOf(piece, &failed) || found;
  for (int x = 0; x < board::BoardModel::kColumns; ++x)
    for (int y = 0; y < board::BoardModel::kRows; ++y) {
      const OccupantState* data = model_.at(board::BoardModel::indexOf({x, y}), GRID_CENTER);
      if (!data || !model_.isCanCheckElimate(*data)) continue;
      // A piece with no neighbour of its element is no group (checkGroupOf's first answer), told here.
      if (board::BoardModel::onBoard(data->m_pos) &&
          !board::sameIdBeside(model_, board::BoardModel::indexOf(data->m_pos), data->m_Id))
        continue;
      if (gridControll* piece = viewOf(data)) found = checkGroupOf(piece, &failed) || found;
    }
  // The list's storage goes back for the next landings, unless this check's clears have started a new list.
  dropped.clear();
  if (dropGridList.empty()) dropGridList.swap(dropped);
  quietCheck_ = before;
  quietCheck_.valid = !found && before.holds(model_);
}

void GameControll::autoCheckeAlbuttomElimate() {
  if (quietSelfClear_.holds(model_)) return;
  const QuietPass before{true, model_.revision(), BusyCounters::changes, 0};
  bool acted = false;
  // Without a popsicle layer entry or a self-clearing piece no cell has anything to do.
  if (model_.layerEmpty(GRID_ALBUTTOM) && model_.selfClearingCentres() == 0) {
    quietSelfClear_ = before;
    return;
  }
  for (int x = 0; x < board::BoardModel::kColumns; ++x) {
    for (int y = 0; y < board::BoardModel::kRows; ++y) {
      // Most cells hold no popsicle and no self-clearing piece: both are told by the cell's entries.
      if (model_.getMapGridData({x, y}, GRID_ALBUTTOM)) acted = checkPopClearn({x, y}) || acted;
      const OccupantState* data = model_.getMapGridData({x, y}, GRID_CENTER);
      if (!data || !data->isCanAutoElimate()) continue;
      gridControll* piece = viewOf(data);
      if (!piece || !board::clearsItselfThisFrame(model_, piece->info())) continue;
      acted = true;
      piece->setClearnTime(0, 0);
      piece->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
    }
  }
  quietSelfClear_ = before;
  quietSelfClear_.valid = !acted && before.holds(model_);
}
