#pragma once

#include "platform/media/Image.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/Painter.h"

#include <functional>
#include <string>
#include <vector>

// The pictures around the board: the HUD's plates, goal frames, booster buttons and icons, the reward and
// service buttons with their caption ribbons, and the mascot's picture under its skeleton placeholder.
struct ScreenSprite {
  std::string name;
  int width, height;
  std::function<void(Painter&, const media::Image&)> draw;
};

std::vector<ScreenSprite> screenSprites(const LabelPainter& label);
