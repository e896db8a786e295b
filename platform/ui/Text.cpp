/*
 * Draws a label by rendering its string into a texture at the label's on-screen pixel size, then
 * placing that texture in the box. draw gets the string from shownText, which strips tags when
 * richText is on, and maps the block's corners to the screen through the object's transform.
 */
#include "platform/ui/Text.h"

#include "platform/media/TextRenderer.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ui {

std::string stripRichText(const std::string& text) {
  static const char* const tags[] = {"b", "i", "size", "color"};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string inner = text.substr(i + 1, close - i - 1);
        if (!inner.empty() && inner[0] == '/') inner.erase(0, 1);
        // Only the part before '=' is compared, so "<size=30>" yields "size" and "</b>" yields
        // "b". The match is exact: "<B>" stays in the text.
        const std::string name = inner.substr(0, inner.find('='));
        bool known = false;
        for (const char* tag : tags) known = known || name == tag;
        if (known) {
          i = close;
          continue;
        }
      }
    }
    // An unknown or unclosed tag loses nothing: only its '<' is copied here and the scan goes on
    // with the next character. So "<<b>" becomes "<", because the inner "<b>" is still found.
    out += text[i];
  }
  return out;
}

std::string Text::shownText() const {
  return richText ? stripRichText(text_) : text_;
}

void Text::draw(DrawContext& context, float groupAlpha) const {
  const media::Color c = drawColor(groupAlpha);
  if (c.a == 0 || text_.empty() || fontSize <= 0) return;
  const RectTransform& box = rectTransform();
  const LocalRect r = box.rect();
  if (r.width <= 0) return;
  const ScreenQuad quad = screenQuad();
  // Measured along the box's bottom edge, so rotation does not change the result. A box 200 units
  // wide that covers 300 pixels gives 1.5, and fontSize 28 is then rendered at 42 pixels.
  const float pixelsPerUnit = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y) / r.width;
  if (pixelsPerUnit <= 0) return;

  // Relies on the enum listing three columns per row, upper row first: MiddleRight is 5, so column
  // 2 and row 1. Reordering Alignment breaks this.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const media::TextAlign align = column == 0   ? media::TextAlign::Left
                                 : column == 1 ? media::TextAlign::Center
                                               : media::TextAlign::Right;
  const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
  const int wrapWidth = wrap ? static_cast<int>(std::floor(r.width * pixelsPerUnit)) : 0;
  const auto texture = context.text().render(shownText(), pixelSize, wrapWidth, align);
  if (!texture) return;

  // The text block in the box's own space, placed by the alignment.
  const float w = texture->width() / pixelsPerUnit, h = texture->height() / pixelsPerUnit;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  // The box's y axis points up, so the upper row starts at the top edge minus the block's height.
  const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  const engine::Transform& t = transform();
  auto at = [&](float px, float py) {
    const engine::Vec3 p = t.transformPoint({px, py, 0});
    return engine::Vec2{p.x, p.y};
  };
  const ScreenQuad block = {at(x, y), at(x, y + h), at(x + w, y + h), at(x + w, y)};
  context.texture(texture, media::RectI{0, 0, texture->width(), texture->height()}, block, c);
}

}  // namespace ui
