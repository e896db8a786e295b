/*
 * Ties one occupant's shared data to its scene object: name, sibling order, busy counters, falls
 * and removal sound. bind comes first, since the other methods have nothing to work on without
 * data. A fall sets the flags and the target cell, then moveAlong steps the transform frame by
 * frame and releases the moving unit on arrival. Flags in the data record which counter units are
 * held, so a repeated release changes nothing.
 */
#include "board/cells/gridControll.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/cells/LegacyClip.h"
#include "board/cells/RemoveSound.h"
#include "board/data/ConfigSpeed.h"
#include "board/model/BusyCounters.h"
#include "core/data/UserUtility.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"

namespace {

// A cell coordinate after end: one digit for a board cell, to_chars for any other value.
char* putCoordinate(char* end, int value) {
  // The cast turns negative values into large ones, so one comparison covers 0 to 9 and -1 goes to
  // to_chars.
  if (static_cast<unsigned>(value) < 10u) {
    *end = static_cast<char>('0' + value);
    return end + 1;
  }
  return std::to_chars(end, end + 11, value).ptr;  // an int takes at most 11 characters
}

// The first 17 characters of prefix, then the cell, written over the object's name (every fall renames the
// piece). Written character by character: at most 17 + "-(" + 11 + ", " + 11 + ")", within the buffer.
void nameAfterCell(engine::SceneObject& object, std::string_view prefix, board::Cell cell) {
  char name[48];
  const std::size_t kept = std::min<std::size_t>(prefix.size(), 17);
  // Copied before the object is renamed, since renameForCell passes the object's current name as
  // the prefix.
  std::memcpy(name, prefix.data(), kept);
  char* end = name + kept;
  *end++ = '-';
  *end++ = '(';
  end = putCoordinate(end, cell.x);
  *end++ = ',';
  *end++ = ' ';
  end = putCoordinate(end, cell.y);
  *end++ = ')';
  object.assignName(std::string_view(name, static_cast<std::size_t>(end - name)));
}

}  // namespace

void gridControll::bind(std::shared_ptr<OccupantState> data, std::string_view namePrefix) {
  data_ = std::move(data);
  data_->view = this;
  nameAfterCell(object(), namePrefix, data_->m_pos);
}

void gridControll::renameForCell() {
  if (data_) nameAfterCell(object(), object().name(), data_->m_pos);
}

void gridControll::reSetGridIndex() {
  if (!data_) return;
  // Cell (4, 2) gives 4 + 18 = 22, or 103 for a stone. With coordinates 0 to 8 a plain index ends
  // at 80, so stones get higher indexes than other pieces.
  int index = data_->m_pos.x + data_->m_pos.y * 9 + (data_->m_Id == ID_STONE ? 81 : 0);
  transform().setSiblingIndex(index);
}

void gridControll::setElementCount() {
  if (!data_) return;
  // The flag allows a single unit per occupant, while the clearing flags below are set on every
  // call.
  if (!data_->elementCount) {
    data_->elementCount = true;
    BusyCounters::addClearning(1);
  }
  data_->willBeClearn = true;
  data_->isClearning = true;
}

void gridControll::checkElementCount() {
  if (data_ && data_->elementCount) {
    data_->elementCount = false;
    BusyCounters::addClearning(-1);
  }
  // The moving unit goes back here too, so onDestroy releases both counters with one call.
  checkMoveingCount();
}

void gridControll::checkMoveingCount() {
  if (data_ && data_->moveingCount) {
    data_->moveingCount = false;
    BusyCounters::addMoving(-1);
  }
}

void gridControll::onDestroy() {
  checkElementCount();
  if (!data_) return;
  if (GameControll* board = GameControll::instance()) board->forgetOccupant(data_);
  // The data is shared and can outlive this view, so its link is cut here.
  data_->view.reset();
}

void gridControll::doMoveToPosition(board::Cell cell, float /*dtime*/) {
  doMoveByList({cell});
}

void gridControll::doMoveByList(const std::vector<board::Cell>& cells) {
  if (!data_ || data_->isMoveing || data_->isClearning) return;
  if (cells.empty()) {
    board::logDebug("移动数组为0 无法移动");
    return;
  }
  // A tween still running could compete with the fall or leave the piece scaled.
  motion::killTweensOf(object());
  transform().setLocalScale({1, 1, 1});
  isMoveLastTime = true;
  data_->isMoveing = true;
  if (!data_->moveingCount) {
    data_->moveingCount = true;
    BusyCounters::addMoving(1);
  }
  data_->m_pos = cells.back();
  // The storage of the last finished fall, so that a fall step allocates nothing.
  std::vector<engine::Vec3> path = std::move(pathSpare_);
  path.clear();
  path.reserve(cells.size() + 1);
  // The path starts where the piece is now, so three cells make four points.
  path.push_back(transform().localPosition());
  for (board::Cell cell : cells) path.push_back(GameControll::getPositionByPoint(cell.x, cell.y, 0));
  ownClips_.play(object(), "element_fall");
  const ConfigSpeed* speed = ConfigSpeed::i();
  moveRoutine_ = startRoutine(moveAlong(PathMove(std::move(path), speed ? speed->dropOneGridTime : 0)));
}

engine::Routine gridControll::moveAlong(PathMove move) {
  while (!move.done()) {
    co_await engine::nextFrame();
    transform().setLocalPosition(move.advance(engine::time::deltaTime()));
  }
  // Hands the storage back for the next fall, which doMoveByList accepts once isMoveing is false.
  pathSpare_ = move.releasePath();
  data_->isMoveing = false;
  checkMoveingCount();
}

namespace {

// Null while no board exists, which makes the four queries below answer false.
const board::BoardModel* boardModel() {
  GameControll* board = GameControll::instance();
  return board ? &board->model() : nullptr;
}

}  // namespace

bool gridControll::CheckCanClick() const {
  const board::BoardModel* model = boardModel();
  return data_ && model && model->CheckCanClick(*data_);
}

bool gridControll::CheckTopStopElimate() const {
  const board::BoardModel* model = boardModel();
  return data_ && model && model->CheckTopStopElimate(*data_);
}

bool gridControll::isCanCheckElimate() const {
  const board::BoardModel* model = boardModel();
  return data_ && model && model->isCanCheckElimate(*data_);
}

bool gridControll::isMEADOW() const {
  const board::BoardModel* model = boardModel();
  return data_ && model && model->isMEADOW(*data_);
}

void gridControll::DoRemoveSound() {
  // A cleared flag silences one call and is set again at once, so the next call can play.
  if (!isPlaysound) {
    isPlaysound = true;
    return;
  }
  if (!data_ || !data_->row) return;
  GameControll* board = GameControll::instance();
  // The combo counts as 0 without a board, and an empty result plays nothing.
  std::string sound = removeSoundFor(data_->row->soundEffect, data_->mBlood, board ? board->comboNum : 0);
  if (!sound.empty()) UserUtility::Instance()->PlaySound(sound);
}
