#pragma once

#include "core/resource/TableAsset.h"

// The sheet-list form of the data assets (the resource catalogue) reads into the same rows as the table
// form; see core/resource/TableAsset.h.
namespace core {

using SheetRow = TableRow;
using SheetTable = TableAsset;
using SheetTableResult = TableParseResult;

}  // namespace core
