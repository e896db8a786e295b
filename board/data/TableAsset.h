#pragma once

#include "core/resource/TableAsset.h"

// The board's table assets are read by core's reader of the generated data assets.
namespace board {

using core::parseTableAsset;
using core::TableAsset;
using core::TableParseResult;
using core::TableRow;
using core::TableSheet;

}  // namespace board
