/*
 * Rebuilds the hole list from _items in every late update, after objects had their normal update,
 * and hands it with the colour and edge settings to the Material that onEnable found or added.
 */
#include "screens/effects/DarkEffect.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Screen.h"

void DarkEffect::onEnable() {
  ui::Material* material = getComponent<ui::Material>();
  if (!material) material = &object().addComponent<ui::Material>();
  _mainMaterial = material;
  if (!getComponent<ui::HoleMask>()) engine::logError("DarkEffect: " + object().name() + " has no HoleMask to darken");
}

void DarkEffect::lateUpdate() {
  ui::Material* material = _mainMaterial.get();
  if (!material) return;
  if (_itemDatas.size() != _items.size()) _itemDatas.assign(_items.size(), ui::Vec4{});
  const float screenHeight = static_cast<float>(ui::screenSize().height);
  const engine::Transform& mask = transform();
  // Turns a pixel radius into the mask's own units: at a scale of 0.5, 100 pixels become 200
  // units. A zero scale falls back to 1 to avoid dividing by zero.
  const float unitsPerPixel = mask.lossyScale().x != 0 ? 1.0f / mask.lossyScale().x : 1.0f;
  std::vector<ui::Vec4> holes;
  holes.reserve(_items.size());
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const Item& item = _items[i];
    // One world unit is one screen pixel, so a world position is a screen position.
    const engine::SceneObject* target = item.target.get();
    // An item whose target is gone counts as the world origin; it keeps its place, so _itemDatas,
    // the holes and "_ItemCnt" still match _items.
    const engine::Vec3 screen = target ? target->transform().position() : engine::Vec3{};
    const float radius = static_cast<float>(item.radius);
    // Flips y to count from the top: at height 1920, y 1500 becomes 420.
    _itemDatas[i] = {screen.x, screenHeight - screen.y, radius, 0};
    const engine::Vec3 local = mask.inverseTransformPoint(screen);
    holes.push_back({local.x, local.y, radius * unitsPerPixel, 0});
  }
  material->setInt("_SmoothLength", _smoothLength);
  material->setFloat("_SmoothLength", static_cast<float>(_smoothLength));
  material->setColor("_DarkColor", _darkColor);
  material->setInt("_ItemCnt", static_cast<int>(_items.size()));
  material->setVectorArray("_Item", std::move(holes));
}
