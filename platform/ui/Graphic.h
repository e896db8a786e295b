#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/media/Color.h"
#include "platform/media/Texture.h"

#include <array>
#include <memory>

namespace media {
struct Image;
class Renderer;
class TextRenderer;
}  // namespace media

namespace ui {

class RectTransform;

// A quadrilateral on screen (pixels, origin bottom left): bottom left, top left, top right, bottom right.
using ScreenQuad = std::array<engine::Vec2, 4>;

// What a graphic draws with during the render pass.
class DrawContext {
 public:
  explicit DrawContext(media::Renderer& renderer);

  void fill(const ScreenQuad& quad, media::Color color);
  void texture(const std::shared_ptr<media::Texture>& texture, const media::RectI& source, const ScreenQuad& quad,
               media::Color color);
  void sprite(const media::Sprite& sprite, const ScreenQuad& quad, media::Color color);
  media::TextRenderer& text();
  std::shared_ptr<media::Texture> createTexture(const media::Image& image);

 private:
  media::Renderer& renderer_;
};

// Asks a graphic whether a touch at a screen point may hit it. Any component on the graphic's object or
// on one of its parents may implement this; one refusal makes the point miss the graphic.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool isRaycastLocationValid(engine::Vec2 screenPoint) const = 0;
};

// Base of everything drawn on a canvas. The box of the object's RectTransform is the area it draws into
// and the area touches hit (when raycastTarget is set).
class Graphic : public engine::Component {
 public:
  void awake() override;

  media::Color color() const { return color_; }
  void setColor(media::Color c) { color_ = c; }
  float alpha() const { return color_.a / 255.0f; }
  void setAlpha(float a);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // Grey drawing (a greyed-out control): the colour is drawn as its luminance.
  bool gray() const { return gray_; }
  void setGray(bool on) { gray_ = on; }
  // A multiplier of the colour set by a selectable's state (pressed, disabled), apart from the colour itself.
  void setStateTint(media::Color tint) { stateTint_ = tint; }

  RectTransform& rectTransform() const;
  // The box's world corners as screen points.
  ScreenQuad screenQuad() const;
  // Whether a touch at this point hits the graphic: inside its box, and every filter lets it.
  bool hitTest(engine::Vec2 screenPoint) const;

  // Draws with the colour multiplied by groupAlpha (the product of the canvas groups above).
  virtual void draw(DrawContext& context, float groupAlpha) const = 0;

 protected:
  media::Color drawColor(float groupAlpha) const;

 private:
  media::Color color_ = media::colors::white;
  media::Color stateTint_ = media::colors::white;
  bool raycastTarget_ = true;
  bool gray_ = false;
};

}  // namespace ui
