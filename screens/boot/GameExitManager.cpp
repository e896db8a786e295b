/*
 * Destroys its own object on the update in which the escape or back key was pressed.
 */
#include "screens/boot/GameExitManager.h"

#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"

bool GameExitManager::isOpen = false;

void GameExitManager::update() {
  if (ui::EventSystem::wasKeyPressed("escape") || ui::EventSystem::wasKeyPressed("back")) engine::destroy(object());
}
