#pragma once

#include "platform/media/Texture.h"

#include <functional>
#include <string>

namespace ui {

// Where images find their sprites by name. The UI renderer installs one over its sprite library;
// without one every name gives an invalid sprite (headless runs without drawing).
using SpriteProvider = std::function<media::Sprite(const std::string& name)>;
void setSpriteProvider(SpriteProvider provider);
media::Sprite findSprite(const std::string& name);

}  // namespace ui
