#include "platform/ui/ScrollRect.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui {

RectTransform* ScrollRect::viewBox() const {
  if (RectTransform* v = viewport.get()) return v;
  return getComponent<RectTransform>();
}

// The content's box in the viewport's space, for its current anchored position.
void ScrollRect::limits(Vec2& low, Vec2& high) const {
  RectTransform* c = content.get();
  RectTransform* v = viewBox();
  if (!c || !v) return;
  const LocalRect view = v->rect();
  const Vec2 size = c->size();
  const Vec2 p = c->anchoredPosition();
  // The content is a child of the view: its edges in the view's space.
  const Vec3 local = c->transform().localPosition();
  const float leftNow = local.x - size.x * c->pivot().x, bottomNow = local.y - size.y * c->pivot().y;
  // Anchored positions that put the content's right edge on the view's right, or its left edge on the left.
  const float overflowX = std::max(0.0f, size.x - view.width), overflowY = std::max(0.0f, size.y - view.height);
  const float atLeft = p.x + (view.x - leftNow);
  const float atBottom = p.y + (view.y - bottomNow);
  low = {atLeft - overflowX, atBottom - overflowY};
  high = {atLeft, atBottom};
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content.get();
  if (!c) return {0, 0};
  Vec2 low{}, high{};
  limits(low, high);
  const Vec2 p = c->anchoredPosition();
  auto norm = [](float value, float lo, float hi) {
    return hi > lo ? std::clamp((hi - value) / (hi - lo), 0.0f, 1.0f) : 0.0f;
  };
  // high is the content's left or bottom edge on the view's edge (0); low shows its right or top end (1).
  return {norm(p.x, low.x, high.x), norm(p.y, low.y, high.y)};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 low{}, high{};
  limits(low, high);
  Vec2 p = c->anchoredPosition();
  if (horizontal) p.x = high.x - (high.x - low.x) * std::clamp(n.x, 0.0f, 1.0f);
  if (vertical) p.y = high.y - (high.y - low.y) * std::clamp(n.y, 0.0f, 1.0f);
  c->setAnchoredPosition(p);
  onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
  if (RectTransform* c = content.get()) {
    dragStartContent_ = c->anchoredPosition();
    dragStartPointer_ = data.position;
  }
}

void ScrollRect::onDrag(PointerEventData& data) {
  RectTransform* c = content.get();
  RectTransform* v = viewBox();
  if (!c || !v) return;
  // Screen pixels to the view's units.
  const std::optional<Vec2> a = v->screenPointToLocal(dragStartPointer_);
  const std::optional<Vec2> b = v->screenPointToLocal(data.position);
  if (!a || !b) return;
  Vec2 p = dragStartContent_;
  if (horizontal) p.x += b->x - a->x;
  if (vertical) p.y += b->y - a->y;
  c->setAnchoredPosition(p);
  clampContent();
  onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::onEndDrag(PointerEventData&) {
  clampContent();
}

void ScrollRect::clampContent() {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 low{}, high{};
  limits(low, high);
  Vec2 p = c->anchoredPosition();
  p.x = std::clamp(p.x, low.x, high.x);
  p.y = std::clamp(p.y, low.y, high.y);
  c->setAnchoredPosition(p);
}

}  // namespace ui
