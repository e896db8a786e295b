#include "core/data/LevelList.h"

namespace {
LevelList* current = nullptr;
}

LevelList* LevelList::installed() {
  return current;
}

void LevelList::install(LevelList* list) {
  current = list;
}
