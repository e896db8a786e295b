#pragma once

#include "platform/ui/Graphic.h"

#include <array>
#include <string>

namespace ui {

// A sprite stretched over the box, tinted by the colour. Without a sprite it fills the box with the colour.
// Filled images show only fillAmount (0..1) of the sprite, cut from the fill origin. Sliced images keep
// the sprite's border (left, bottom, right, top, in sprite pixels = canvas units) at its size and stretch
// the middle, so panels and buttons of any size keep their corners.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { Start, End };  // left or bottom; right or top

  const std::string& spriteName() const { return spriteName_; }
  void setSprite(const std::string& name);
  void setSprite(const media::Sprite& sprite);
  // The sprite, looked up by name when it was not found before (the lookup may not have been there yet).
  const media::Sprite& sprite() const;
  // Sizes the box to the sprite's pixels (canvas units).
  void setNativeSize();

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  std::array<int, 4> border{};  // left, bottom, right, top
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  void draw(DrawContext& context, float groupAlpha) const override;

 private:
  std::string spriteName_;
  mutable media::Sprite sprite_;
  mutable bool looked_ = false;
  void drawSliced(DrawContext& context, const media::Sprite& sprite, media::Color color) const;
  float fillAmount_ = 1;
};

}  // namespace ui
