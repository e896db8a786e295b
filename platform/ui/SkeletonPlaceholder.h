#pragma once

#include "platform/ui/Graphic.h"

namespace ui {

// Stands in for the drawing of a skeletal animation: a box in the graphic's colour with the skin and
// the current animation name of the SkeletonComponent on the same object, one line each, centred.
// Without a skeleton the box is drawn alone.
class SkeletonPlaceholder : public Graphic {
 public:
  SkeletonPlaceholder();

  int fontSize = 20;
  media::Color textColor = media::colors::white;

  // The lines shown: the skin, then the animation ("-" for none).
  std::string label() const;

  void draw(DrawContext& context, float groupAlpha) const override;
};

}  // namespace ui
