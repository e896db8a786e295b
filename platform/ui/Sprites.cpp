/*
 * Looks sprites up through one replaceable provider, held in a function-local static so that it is
 * constructed on first use.
 */
#include "platform/ui/Sprites.h"

namespace ui {
namespace {
SpriteProvider& provider() {
  static SpriteProvider current;
  return current;
}
}  // namespace

void setSpriteProvider(SpriteProvider p) {
  provider() = std::move(p);
}

media::Sprite findSprite(const std::string& name) {
  if (name.empty() || !provider()) return {name, nullptr, {}};
  return provider()(name);
}

}  // namespace ui
