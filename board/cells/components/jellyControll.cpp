/*
 * Resolves element ids to rows and visual names for a jelly's inner piece. createTempObj puts a
 * pooled visual under imageObj, while reloveConfigData returns just a name; both remember the row
 * they found in elimateGridInfo_, which getobjName falls back on.
 */
#include "board/cells/components/jellyControll.h"

#include "board/cells/BoardVisualPool.h"
#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void jellyControll::createTempObj(const std::string& keyValue) {
  if (keyValue.empty() || keyValue.find('.') != std::string::npos) return;
  const elimateGridInfo* row = elimateGridInfo::GetInfoById(CommonFunction::ConvertInt(keyValue));
  engine::SceneObject* holder = imageObj.get();
  if (!row || !holder || row->objName.empty()) return;
  elimateGridInfo_ = row;
  engine::SceneObject& grid = engine::createObject("Grid", holder);
  if (engine::SceneObject* piece = board::visualPool().take(row->objName, grid)) {
    piece->transform().setLocalScale({1, 1, 1});
    piece->transform().setLocalPosition({0, 0, 0});
  }
}

std::string jellyControll::reloveConfigData(int mId, const std::string& parmas) {
  std::vector<std::string> numbers = board::splitText(parmas, ',');
  if (numbers.size() != 1) return {};
  const elimateGridInfo* row = elimateGridInfo::GetInfoById(mId);
  if (!row) return {};
  // Stored before getobjName runs, because its fallback reads this row's objName.
  elimateGridInfo_ = row;
  if (row->typeExt == 1) return getobjName(row->strMore, CommonFunction::ConvertInt(numbers[0]));
  return row->objName;
}

std::string jellyControll::getobjName(const std::string& str, int blood) const {
  std::vector<std::string> entries = str.empty() ? std::vector<std::string>{} : board::splitText(str, ';');
  // Blood counts from 1 and picks an entry by position: with "1,a;2,b", blood 2 takes "2,b" and
  // returns "b". The number inside the entry is not compared.
  if (blood > 0 && static_cast<std::size_t>(blood) <= entries.size()) {
    std::vector<std::string> parts = board::splitText(entries[static_cast<std::size_t>(blood) - 1], ',');
    if (parts.size() >= 2) return parts[1];
  }
  return elimateGridInfo_ ? elimateGridInfo_->objName : std::string{};
}
