// gridControll: the queries over its cell, the parameter reading and the spawner's wait list.
#include <algorithm>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/data/TextSplit.h"
#include "core/util/CommonFunction.h"

namespace {

// Null stands for an empty layer and for a missing board alike, so the callers treat both as
// nothing there.
const OccupantState* sameCell(const OccupantState& occupant, int layer) {
  GameControll* board = GameControll::instance();
  return board ? board->model().getMapGridData(occupant.m_pos, layer) : nullptr;
}

}  // namespace

// willBeClearn keeps a piece already chosen for a clear from being matched again, and a cover that
// stops clearing rules it out as well.
bool gridControll::isCanGetToElimate() const {
  if (!data_ || !data_->row) return false;
  const OccupantState& o = *data_;
  return o.row->isCanUse && !o.isClearning && !o.isMoveing && !o.willBeClearn && o.row->isCanElimate &&
         !CheckTopStopElimate();
}

bool gridControll::CheckCanCleanByAround() const {
  return data_ && data_->row && data_->row->isCanUse && data_->row->IsPangxiao;
}

bool gridControll::isCanTriggerAutoElimate() const {
  return data_ && data_->row && !sameCell(*data_, GRID_TOP) && data_->row->isAutoElimate == 2;
}

// Looks at GRID_BUTTOM, the same layer that keeps isPopsicleCanElimate false while it is occupied.
bool gridControll::checkHadTopGrid() const {
  return data_ && sameCell(*data_, GRID_BUTTOM);
}

bool gridControll::isPopsicleCanElimate() const {
  return data_ && data_->m_Id == ID_POPSICLE && !sameCell(*data_, GRID_BUTTOM);
}

// Accepts exactly one number: "5" is stored as the value, while "5,2" returns an empty name and
// changes nothing. The name is read after InitExtenValue and returned just for typeExt 1.
std::string gridControll::reloveConfigData(int /*mId*/, const std::string& parmas) {
  std::vector<std::string> numbers = board::splitText(parmas, ',');
  if (!data_ || numbers.size() != 1) return {};
  data_->InitExtenValue(CommonFunction::ConvertInt(numbers[0]));
  return data_->row && data_->row->typeExt == 1 ? data_->getobjName() : std::string{};
}

// With "1,a;2,b" the key "2" gives "b". The first match wins, and entries with fewer than two
// parts are skipped.
std::string gridControll::GetObjNameByKey(const std::string& key, const std::string& strMore) {
  if (strMore.empty()) return {};
  for (const std::string& entry : board::splitText(strMore, ';')) {
    std::vector<std::string> parts = board::splitText(entry, ',');
    if (parts.size() >= 2 && parts[0] == key) return parts[1];
  }
  return {};
}

bool gridControll::isCantains(const std::string& value) const {
  return std::find(waitCMList.begin(), waitCMList.end(), value) != waitCMList.end();
}
