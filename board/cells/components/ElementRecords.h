#pragma once

#include <string>

#include "board/model/BoardModel.h"

// One river cell kept by the board: its order in the river and its cell.
using riverEntity = board::RiverCell;

// One prewarm entry of the effect pools: a pool name and how many to make ahead.
struct defaultEntity {
  std::string objName;
  int nums = 0;
};
