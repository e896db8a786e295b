#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <array>
#include <optional>

namespace ui {

using engine::Vec2;
using engine::Vec3;

// A rectangle in an object's own space, its origin at the object's pivot.
struct LocalRect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The layout box of a UI object. Its rectangle hangs from anchors on the parent's rectangle:
//   size          = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position = parent point at lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// With no rect-transform parent the anchors sit on the parent's origin. The local position lives in the
// object's engine transform, so moving the transform moves the box; when the parent's box changes, the
// layout pass keeps the anchored position.
class RectTransform : public engine::Component {
 public:
  void awake() override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v) { pivot_ = v; }
  void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // Distances of the lower-left and upper-right corners from their anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Anchors on the parent's corners, both offsets zero: the box fills its parent.
  void stretchToParent();
  // The size the box has now; setSize changes sizeDelta so that it becomes that size.
  Vec2 size() const;
  void setSize(Vec2 size);

  // In the object's own space (origin at the pivot).
  LocalRect rect() const;
  // World corners in the order bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> worldCorners() const;
  // A screen point (pixels, origin bottom left) in the box's own space; nothing when the box has no area
  // on screen (a zero scale).
  std::optional<Vec2> screenPointToLocal(Vec2 screenPoint) const;
  bool containsScreenPoint(Vec2 screenPoint) const;

  // Keeps the anchored position when the parent's box changed since the last call (the layout pass).
  void followParent();

 private:
  RectTransform* parentRect() const;
  Vec2 anchorReference() const;  // where the anchors put the pivot, in the parent's space
  Vec2 sizeFromParent() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 appliedReference_{};
  // Set before awake (template fields are read before the parents' boxes are in place), applied at awake.
  std::optional<Vec2> pendingAnchoredPosition_;
  bool awake_ = false;
  // The parent's box as last found, with the parent it was found on: sizes and anchors ask for it many times
  // a frame, and each search looks through the parent's components. Only a found box is kept, so a box added
  // to the parent later is still found.
  mutable engine::Handle<RectTransform> parentRect_;
  mutable const engine::SceneObject* parentRectOwner_ = nullptr;
};

}  // namespace ui
