#pragma once

#include "platform/engine/Transform.h"

#include <vector>

namespace ui {

class Graphic;
class RectTransform;

// One graphic in drawing order, with what the tree above it says about it.
struct GraphicVisit {
  Graphic* graphic;
  float groupAlpha;                          // product of the canvas groups above and on it
  bool blocksRaycasts;                       // no group above turns raycasts off
  std::vector<const RectTransform*>* masks;  // the clipping boxes above it, outermost first
};

// Walks every active canvas in drawing order and calls visit for each enabled graphic on an active object.
template <class Visit>
void forEachGraphic(Visit&& visit);

}  // namespace ui

#include "platform/ui/Traversal.inl"
