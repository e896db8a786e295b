#pragma once

#include "platform/ui/Graphic.h"

namespace ui {

// Draws the live particles of the ParticleComponent on the same object, each around the object's
// origin at its own offset and size (object units), as the system's sprite or, when it has none or the
// sprite is missing, a small disc; tinted by the graphic's colour and faded by the particle's alpha.
class ParticleGraphic : public Graphic {
 public:
  ParticleGraphic();

  void draw(DrawContext& context, float groupAlpha) const override;

 private:
  mutable std::shared_ptr<media::Texture> disc_;  // made on first use with the renderer in hand
};

}  // namespace ui
