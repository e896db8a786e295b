#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/CanvasScaler.h"

namespace ui {

// The root of a UI tree drawn over the screen. The layout pass (layoutCanvases) places it so that one
// world unit is one screen pixel: its box covers the screen and its scale is the scaler's factor, so one
// canvas unit is scaleFactor pixels. Canvases draw in ascending sortingOrder, then in creation order.
class Canvas : public engine::Component {
 public:
  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void awake() override;

  CanvasScaler& scaler() { return scaler_; }
  const CanvasScaler& scaler() const { return scaler_; }
  float scaleFactor() const { return scaleFactor_; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // Sizes and places the canvas for the current screen.
  void fitScreen();

 private:
  CanvasScaler scaler_;
  float scaleFactor_ = 1;
  int sortingOrder_ = 0;
};

// Every active canvas in drawing order (lowest first). Canvases keep a list of themselves, so this does not
// search the world's components (it runs several times a frame).
std::vector<Canvas*> canvasesInDrawOrder();

// Fits every canvas to the screen and lets every box follow its parent, parents first.
void layoutCanvases();

}  // namespace ui
