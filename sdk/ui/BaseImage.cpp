/*
 * Compares names before setting, so dirtyCount() grows only on real changes.
 */
#include "sdk/ui/BaseImage.h"

void BaseImage::setSpriteName(const std::string& name) {
  if (name == spriteName()) return;
  setSprite(name);
  ++dirty_;
}
