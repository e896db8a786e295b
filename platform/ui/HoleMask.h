#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

// A dark cover over its box with holes that show what lies below: a box hole (centre and half extents),
// circles (centre and radius), all in the box's own space, with a soft edge of softEdge units. A Material
// on the same object, when it holds them, gives the values by these names:
//   "_Center" (x, y), "_SliderX", "_SliderY" (box hole), "_Slider" (one circle at "_Center"),
//   "_DarkColor" (colour), "_SmoothLength" (soft edge), "_ItemCnt" and "_Item" (circles: x, y, radius).
// It covers touches like any image; a raycast filter decides what passes through the holes.
class HoleMask : public Graphic {
 public:
  struct Circle {
    Vec2 center;
    float radius = 0;
  };
  struct Box {
    Vec2 center;
    Vec2 halfExtents;
  };

  std::optional<Box> box;
  std::vector<Circle> circles;
  float softEdge = 0;

  // The holes as drawn: the fields, with the material's values in place of them where it has some.
  std::optional<Box> shownBox() const;
  std::vector<Circle> shownCircles() const;
  media::Color shownColor() const;
  float shownSoftEdge() const;
  // The cover's alpha factor (0 inside a hole, 1 outside) at a point of the box's own space.
  float coverAt(Vec2 local) const;

  void draw(DrawContext& context, float groupAlpha) const override;

 private:
  struct Cache;
  mutable std::shared_ptr<Cache> cache_;
};

}  // namespace ui
