#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace ui {

// A UTF-8 label drawn in the box: font size in canvas units, colour, alignment, wrapping at the box's
// width. With richText on, the tags <b>, <i>, <size=..> and <color=..> are taken out of the text shown.
class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int fontSize = 28;
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  bool richText = true;

  // The text without rich-text tags, as it is drawn.
  std::string shownText() const;

  void draw(DrawContext& context, float groupAlpha) const override;

 private:
  std::string text_;
};

// Removes the rich-text tags that labels may carry; other angle brackets stay.
std::string stripRichText(const std::string& text);

}  // namespace ui
