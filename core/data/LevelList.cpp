/*
 * Holds one non-owning pointer that install replaces, installed returns as it stands and a
 * core-layer reset sets back to null.
 */
#include "core/data/LevelList.h"
#include "platform/engine/Reset.h"

namespace {
LevelList* current = nullptr;
const engine::ResetHook resetLevelList{"core.LevelList", engine::ResetLayer::Core, [] { current = nullptr; }};
}  // namespace

LevelList* LevelList::installed() {
  return current;
}

void LevelList::install(LevelList* list) {
  current = list;
}
