/*
 * Keeps the shared screen size; a width or height of 0 or less leaves it unchanged.
 */
#include "platform/ui/Screen.h"

namespace ui {
namespace {
ScreenSize current;
}

ScreenSize screenSize() {
  return current;
}

void setScreenSize(int width, int height) {
  if (width > 0 && height > 0) current = {width, height};
}

}  // namespace ui
