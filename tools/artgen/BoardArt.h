#pragma once

#include "platform/media/Color.h"
#include "platform/media/Image.h"
#include "tools/artgen/Painter.h"

#include <functional>
#include <string>

// One board picture as the board's art request describes it: a shape by name, a colour and a label.
struct BoardSprite {
  std::string name;
  int size = 70;
  std::string shape;
  media::Color color{200, 200, 200, 255};
  // "H", "V", "B" and "F" are the marks of the specials (horizontal and vertical line, bomb, fire); any other
  // text goes into a badge in the bottom right corner, so the piece under an overlay stays visible.
  std::string label;
};

// Draws text of a pixel size centred on (cx, cy).
using LabelPainter = std::function<void(Painter&, const media::Image&, const std::string& text, int size,
                                        media::Color color, float cx, float cy)>;

// Overlays (ice, chains, slime covers, bubbles, cream) are drawn see-through so the piece under them shows;
// floors and tiles fill the cell, as they lie under the piece. An unknown shape draws a rounded square.
void drawBoardSprite(Painter& painter, const media::Image& image, const BoardSprite& sprite, const LabelPainter& label);
