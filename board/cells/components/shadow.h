#pragma once

#include <optional>
#include <string>

#include "core/resource/ResourceAssets.h"
#include "platform/engine/Component.h"

// A sprite shadow under an element.
class shadow : public engine::Component {
 public:
  std::string spriteName;                       // the catalogue id shown
  std::optional<core::SpriteAsset> spriteRend;  // nothing when the id gives no sprite

  void refreshSprite(const std::string& name);
};
