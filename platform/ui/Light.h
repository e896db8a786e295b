#pragma once

#include "platform/engine/Component.h"
#include "platform/media/Color.h"

namespace ui {

// A scene light reduced to its colour: components that tint a light set it, and nothing draws it (the renderer
// has no lighting).
class Light : public engine::Component {
 public:
  media::Color color = media::colors::white;
  float intensity = 1;
};

}  // namespace ui
