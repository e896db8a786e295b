#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Clips what is drawn below this object to its box (as the screen-aligned bounds of the box), and
// touches too: a graphic below it is hit only inside the box. Used for scroll views.
class RectMask : public engine::Component {};

}  // namespace ui
