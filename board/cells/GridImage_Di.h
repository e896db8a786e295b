#pragma once

#include <bitset>

#include "board/model/BoardGeometry.h"
#include "platform/engine/Component.h"

// The floor tile of a cell and which of its 16 edge and corner pieces show.
class GridImage_Di : public engine::Component {
 public:
  board::Cell m_pos;
  float gridWith2 = 35;
  float gridWith4 = 17.5f;

  // Shows one edge or corner piece; directions without a piece do nothing.
  void addFrame(int gridDirection, bool isOutSide, bool isLine);
  void hiddenAllFrame() { shown_.reset(); }
  // The tile colour is part of its art.
  void createGridColor(const char* /*coloName*/) {}

  bool isFrameShown(int index) const {
    return index >= 0 && index < 16 && shown_.test(static_cast<std::size_t>(index));
  }
  const std::bitset<16>& frames() const { return shown_; }
  void setFrames(const std::bitset<16>& frames) { shown_ = frames; }

 private:
  std::bitset<16> shown_;
};
