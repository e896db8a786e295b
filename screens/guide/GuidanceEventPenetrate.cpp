#include "screens/guide/GuidanceEventPenetrate.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void GuidanceEventPenetrate::SetTargetImage(ui::Image& image) {
  targetImage = &image;
  imageList.emplace_back(&image);
}

void GuidanceEventPenetrate::SetTargetImageByList(ui::Image& image) {
  imageList.emplace_back(&image);
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vec2 screenPoint) const {
  if (imageList.empty()) return true;
  for (const auto& listed : imageList) {
    // A target that is gone has no area: the touch is not inside it.
    const ui::Image* image = listed.get();
    if (!image || !image->rectTransform().containsScreenPoint(screenPoint)) return true;
  }
  return false;
}
