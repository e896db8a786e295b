#pragma once

#include "platform/ui/Graphic.h"

#include <memory>

namespace ui {

// A whole texture (a downloaded picture, a QR code) stretched over the box.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<media::Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<media::Texture> texture) { texture_ = std::move(texture); }
  void setNativeSize();

  void draw(DrawContext& context, float groupAlpha) const override;

 private:
  std::shared_ptr<media::Texture> texture_;
};

}  // namespace ui
