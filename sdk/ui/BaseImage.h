#pragma once

#include "platform/ui/Image.h"

// The image graphic of downloaded icons: a new sprite marks the graphic for a full redraw; the same sprite
// changes nothing.
class BaseImage final : public ui::Image {
 public:
  void setSpriteName(const std::string& name);
  // Redraws asked for so far (each a layout, vertices and material rebuild on a phone; a counter here).
  int dirtyCount() const { return dirty_; }

 private:
  int dirty_ = 0;
};
