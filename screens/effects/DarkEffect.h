#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/Color.h"
#include "platform/ui/Material.h"

// Darkens the screen except for round holes around chosen objects (the spotlight of tutorials). It drives a
// full-screen ui::HoleMask on its own object through that object's Material: "_SmoothLength" (soft edge),
// "_DarkColor", "_ItemCnt" and "_Item". The holes are given to the mask in its own space; _itemDatas keeps
// each item as (x, screen height − y, radius, 0) in screen pixels, y from the top. Without a mask nothing is
// drawn (one log line).
class DarkEffect : public engine::Component {
 public:
  struct Item {
    engine::Handle<engine::SceneObject> target;
    int radius = 0;  // screen pixels
  };

  int _smoothLength = 20;
  media::Color _darkColor{0, 0, 0, 255};
  std::vector<Item> _items;
  engine::Handle<ui::Material> _mainMaterial;
  std::vector<ui::Vec4> _itemDatas;

  void onEnable() override;
  void lateUpdate() override;
};
