/*
 * Tracks a bottle's items by index: destroying one just advances numId and leaves the list at its
 * full length, so the other indexes stay valid.
 */
#include "board/cells/components/feedingbottle.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void feedingbottle::setShowNumsByBlood(int blood) {
  // With blood 2 and five items, indexes 2 to 4 are hidden; zero or less hides them all.
  for (std::size_t i = blood > 0 ? static_cast<std::size_t>(blood) : 0; i < objList.size(); ++i)
    if (engine::SceneObject* item = objList[i].get()) item->setActive(false);
}

void feedingbottle::deleteListObjByIndex() {
  if (numId < 0 || static_cast<std::size_t>(numId) >= objList.size()) return;
  if (engine::SceneObject* item = objList[static_cast<std::size_t>(numId)].get()) engine::destroy(*item);
  ++numId;
}

engine::Vec3 feedingbottle::getObjListPosition() const {
  if (numId < 0 || static_cast<std::size_t>(numId) >= objList.size()) return {};
  engine::SceneObject* item = objList[static_cast<std::size_t>(numId)].get();
  return item ? item->transform().position() : engine::Vec3{};
}
