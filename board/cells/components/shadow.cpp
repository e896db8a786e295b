/*
 * Stores the requested id and its sprite, leaving no sprite when no loader exists.
 */
#include "board/cells/components/shadow.h"

#include "core/resource/LoadManager.h"

void shadow::refreshSprite(const std::string& name) {
  spriteName = name;
  LoadManager* loader = LoadManager::existing();
  spriteRend = loader ? loader->LoadSprite(name) : std::nullopt;
}
