/*
 * Computes a UI box from its anchors, pivot and sizeDelta, asking the parent's box afresh so that
 * sizes follow it up the hierarchy. The position is stored in the engine transform as anchor
 * reference plus anchored position, and appliedReference_ remembers which reference is included
 * there. followParent compares the two to shift the box when its parent changes. Until awake, a
 * set anchored position is only held back, since the reference is not applied yet.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Screen.h"

#include <cmath>

namespace ui {
namespace {
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

void RectTransform::awake() {
  awake_ = true;
  appliedReference_ = anchorReference();
  if (pendingAnchoredPosition_) {
    setAnchoredPosition(*pendingAnchoredPosition_);
    pendingAnchoredPosition_.reset();
  } else {
    // A plain local position (from code or a template's "position") counts as the anchored position.
    const Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x + appliedReference_.x, p.y + appliedReference_.y, p.z});
  }
}

RectTransform* RectTransform::parentRect() const {
  engine::SceneObject* parent = object().parent();
  if (!parent) return nullptr;
  // The owner pointer is only compared, not followed. The kept box must also be alive and still
  // sit on this parent, so a new parent at a reused address or a replaced box leads to a fresh
  // search.
  if (parentRectOwner_ == parent)
    if (RectTransform* kept = parentRect_.get(); kept && !kept->isDestroyed() && &kept->object() == parent) return kept;
  RectTransform* found = parent->getComponent<RectTransform>();
  parentRect_ = found;
  parentRectOwner_ = found ? parent : nullptr;
  return found;
}

Vec2 RectTransform::sizeFromParent() const {
  const RectTransform* parent = parentRect();
  if (!parent) return {0, 0};
  const Vec2 parentSize = parent->size();
  // Zero on an axis whose anchors coincide, so sizeDelta alone is the size there. Under a parent
  // 800 wide, anchors 0 and 1 give 800.
  return {parentSize.x * (anchorMax_.x - anchorMin_.x), parentSize.y * (anchorMax_.y - anchorMin_.y)};
}

Vec2 RectTransform::size() const {
  return sizeFromParent() + sizeDelta_;
}

void RectTransform::setSize(Vec2 size) {
  // The inverse of size(): in a box stretched over 800 units, setting a width of 700 stores a
  // sizeDelta of -100.
  sizeDelta_ = size - sizeFromParent();
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return {0, 0};
  const LocalRect p = parent->rect();
  // The pivot picks the point between the anchors on each axis. With anchors 0 and 1, pivot 0.25
  // and a parent spanning -400 to 400, the reference is -400 + 800 * 0.25 = -200.
  const Vec2 anchorPoint = lerp(anchorMin_, anchorMax_, pivot_);
  return {p.x + p.width * anchorPoint.x, p.y + p.height * anchorPoint.y};
}

Vec2 RectTransform::anchoredPosition() const {
  if (pendingAnchoredPosition_) return *pendingAnchoredPosition_;
  const Vec3 p = transform().localPosition();
  if (!awake_) return {p.x, p.y};
  const Vec2 ref = anchorReference();
  return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  if (!awake_) {
    pendingAnchoredPosition_ = position;
    return;
  }
  const Vec2 ref = anchorReference();
  // Recorded along with the move; otherwise the next followParent would add the same change a
  // second time.
  appliedReference_ = ref;
  const Vec3 p = transform().localPosition();
  transform().setLocalPosition({ref.x + position.x, ref.y + position.y, p.z});
}

void RectTransform::setAnchorMin(Vec2 v) {
  setAnchors(v, anchorMax_);
}
void RectTransform::setAnchorMax(Vec2 v) {
  setAnchors(anchorMin_, v);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // Must be read before the anchors change, because after awake the anchored position is worked
  // out from the current reference.
  const Vec2 kept = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  setAnchoredPosition(kept);
}

// With A the anchor rectangle, the box's lower-left corner is A.min + anchoredPosition - sizeDelta * pivot.
Vec2 RectTransform::offsetMin() const {
  const Vec2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  const Vec2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  sizeDelta_ = offsetMax - offsetMin;
  // Uses the new sizeDelta. Offsets 10 and -10 give a sizeDelta of -20, and with pivot 0.5 an
  // anchored position of 10 - 10 = 0.
  setAnchoredPosition({offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::stretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  setOffsets({0, 0}, {0, 0});
}

LocalRect RectTransform::rect() const {
  const Vec2 s = size();
  // The pivot is the origin, so a box 100 wide with pivot 0.5 runs from -50 to 50.
  return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  const LocalRect r = rect();
  const engine::Transform& t = transform();
  return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.y + r.height, 0}),
          t.transformPoint({r.x + r.width, r.y + r.height, 0}), t.transformPoint({r.x + r.width, r.y, 0})};
}

std::optional<Vec2> RectTransform::screenPointToLocal(Vec2 screenPoint) const {
  const Vec3 scale = transform().lossyScale();
  // A zero scale flattens the box and has no inverse, so no local point exists and
  // containsScreenPoint answers false.
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  // Overlay canvases put world units on screen pixels, so a screen point is a world point.
  const Vec3 local = transform().inverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  return Vec2{local.x, local.y};
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
  const std::optional<Vec2> local = screenPointToLocal(screenPoint);
  return local && rect().contains(*local);
}

void RectTransform::followParent() {
  const Vec2 ref = anchorReference();
  if (ref == appliedReference_) return;
  const Vec3 p = transform().localPosition();
  // Adds only the change in the reference, so moves made directly on the transform survive: if the
  // reference goes from 400 to 500, a box at 420 moves to 520 and stays 20 from it.
  transform().setLocalPosition({p.x + ref.x - appliedReference_.x, p.y + ref.y - appliedReference_.y, p.z});
  appliedReference_ = ref;
}

}  // namespace ui
