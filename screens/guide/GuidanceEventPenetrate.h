#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Graphic.h"

namespace ui {
class Image;
}

// The touch filter of a spotlight mask: with no target the mask takes every touch; otherwise a touch passes
// through to what lies below only when it is inside every listed target, and the mask takes it anywhere else.
class GuidanceEventPenetrate : public engine::Component, public ui::RaycastFilter {
 public:
  engine::Handle<ui::Image> targetImage;
  std::vector<engine::Handle<ui::Image>> imageList;
  bool isInner = false;  // not read

  void SetTargetImage(ui::Image& image);
  void SetTargetImageByList(ui::Image& image);
  void clearnImageList() { imageList.clear(); }

  // True when the mask takes the touch at this screen point.
  bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;
  bool isRaycastLocationValid(engine::Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }
};
