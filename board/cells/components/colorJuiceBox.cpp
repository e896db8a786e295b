/*
 * Fills slots with pooled colour visuals and records each as an entry of colorData, which hiding,
 * drawing a colour and finding a position all read.
 */
#include "board/cells/components/colorJuiceBox.h"

#include <string>

#include "board/GameControll.h"
#include "board/cells/BoardVisualPool.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void colorJuiceBox::showGridList(const std::vector<int>& listInt) {
  for (std::size_t i = 0; i < parentTran.size() && i < listInt.size(); ++i) {
    engine::SceneObject* slot = parentTran[i].get();
    // A slot whose object is gone is passed over and its colour is not recorded, so
    // getRandomColorId cannot return it on that slot's account.
    if (!slot) continue;
    engine::SceneObject* shown = board::visualPool().take("juice" + std::to_string(listInt[i]), *slot);
    colorData.push_back({listInt[i], shown});
  }
}

void colorJuiceBox::hideColorGrid(int tempGridId) {
  for (auto it = colorData.begin(); it != colorData.end(); ++it) {
    if (it->key != tempGridId) continue;
    if (engine::SceneObject* shown = it->obj.get()) engine::destroy(*shown);
    // Erasing invalidates the iterator, hence the return. With colours 3, 5, 3, hiding 3 leaves 5,
    // 3.
    colorData.erase(it);
    return;
  }
}

int colorJuiceBox::getRandomColorId() const {
  if (colorData.empty()) return -1;
  int index = GameControll::boardRandom().Range(0, static_cast<int>(colorData.size()));
  return colorData[static_cast<std::size_t>(index)].key;
}

engine::Vec3 colorJuiceBox::getObjListPosition(int mid) const {
  for (const colorJuiceData& data : colorData)
    if (data.key == mid) return data.obj ? data.obj->transform().position() : engine::Vec3{};
  return {};
}
