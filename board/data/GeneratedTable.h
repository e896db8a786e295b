#pragma once

#include "board/data/TableAsset.h"
#include "core/resource/GeneratedTable.h"

// The board's tables use core's generated-table base; their source is the board's asset source.
namespace board {

using core::GeneratedTable;
using core::TableDic;

// The board's asset source (loadBoardText) and the board's log.
core::TableSource boardTableSource();

}  // namespace board
