/*
 * Draws the full texture over the graphic's screen quad, tinted, and can size the box to the
 * texture's pixels; without a texture both do nothing.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace ui {

void RawImage::setNativeSize() {
  if (texture_)
    rectTransform().setSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void RawImage::draw(DrawContext& context, float groupAlpha) const {
  if (!texture_) return;
  context.texture(texture_, media::RectI{0, 0, texture_->width(), texture_->height()}, screenQuad(),
                  drawColor(groupAlpha));
}

}  // namespace ui
