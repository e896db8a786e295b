/*
 * Edits the tree of parents and children, and works out world placement by walking up the parent
 * links. No world value is stored, so a local change needs no follow-up, but each world read costs
 * time in proportion to the depth. A move changes the parent link and the parent's child list
 * together, then hands over to the activation code, which updates the list of roots and the active
 * state of the subtree.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/detail/EngineState.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == parent_) return;
  // Such a move would close a loop of parent links, and the walks up to the root would never end.
  if (parent && parent->isChildOf(*this)) {
    logError("Cannot move \"" + owner_->name() + "\" under its own descendant \"" + parent->owner_->name() + "\"");
    return;
  }
  if (owner_->isDestroyed() || (parent && parent->owner_->isDestroyed())) return;
  // The world placement to keep, read before the move (only when it is kept: each read walks the parents).
  Vec3 worldPosition, worldScale;
  float worldRotation = 0;
  if (keepWorldPlacement) {
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }

  // Kept for parentChanged, which compares old and new parent to see whether the object stops or
  // starts being a root.
  Transform* oldParent = parent_;
  detachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  if (keepWorldPlacement) {
    // The setters convert through parent_, so the new link must already be in place.
    setPosition(worldPosition);
    setRotation(worldRotation);
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent of scale 2 gives local scale 3. On an axis where the parent's
    // scale is 0 no local value could restore it, so the present one stays.
    auto divide = [](float v, float by, float keep) { return by != 0 ? v / by : keep; };
    localScale_ = {divide(worldScale.x, parentScale.x, localScale_.x),
                   divide(worldScale.y, parentScale.y, localScale_.y),
                   divide(worldScale.z, parentScale.z, localScale_.z)};
  }
  // Last, because it may run onEnable and onDisable hooks, which then see the finished placement.
  detail::parentChanged(*owner_, oldParent);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  if (siblings.empty()) return;
  // The place among the others, as if this one were taken out first; only the entries between the old and the
  // new place move.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Mostly asked again for the place it has, or just added at the end.
  if (*to == this) return;
  const auto from = siblings.back() == this ? siblings.end() - 1 : std::find(siblings.begin(), siblings.end(), this);
  if (from == siblings.end()) return;
  // In A B C D, moving D to 1 turns the range B C D into D B C, giving A D B C. Moving A to 2
  // takes the other branch and gives B C A D.
  if (to < from) std::rotate(to, from, from + 1);
  if (from < to) std::rotate(from, from + 1, to + 1);
}

void Transform::setAsLastSibling() {
  // The count is one past the last place; the clamp brings it back.
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "/A//B" means the same as "A/B".
    if (name.empty()) continue;
    // The first child of that name is followed; there is no return to a later namesake if the rest
    // of the path fails there.
    auto it = std::find_if(current->children_.begin(), current->children_.end(),
                           [&](const Transform* c) { return c->owner_->name() == name; });
    if (it == current->children_.end()) return nullptr;
    current = *it;
  }
  return const_cast<Transform*>(current);
}

Transform::Affine Transform::localMatrix() const {
  float r = localRotation_ * kDegToRad;
  // (a, b) is where the local x axis goes and (c, d) the local y axis; depth has its own scale and
  // offset.
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
          localPosition_.x,   localPosition_.y,   localScale_.z,       localPosition_.z};
}

Transform::Affine Transform::worldMatrix() const {
  Affine m = localMatrix();
  // Each parent is applied from the left, nearest first. A child at (1, 0) under a parent at (5,
  // 0) turned by 90 degrees ends up at (5, 1).
  for (const Transform* p = parent_; p; p = p->parent_) {
    Affine q = p->localMatrix();
    m = {q.a * m.a + q.c * m.b,          q.b * m.a + q.d * m.b,          q.a * m.c + q.c * m.d, q.b * m.c + q.d * m.d,
         q.a * m.tx + q.c * m.ty + q.tx, q.b * m.tx + q.d * m.ty + q.ty, q.sz * m.sz,           q.sz * m.tz + q.tz};
  }
  return m;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  float r = 0;
  // The sum is not wrapped: 270 under 180 gives 450.
  for (const Transform* t = this; t; t = t->parent_) r += t->localRotation_;
  return r;
}

void Transform::setRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  Vec3 s{1, 1, 1};
  // Multiplied axis by axis without regard to rotation, so it is only an approximation under a
  // turned parent with uneven scale.
  for (const Transform* t = this; t; t = t->parent_)
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  return s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return worldMatrix().apply(local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Affine m = worldMatrix();
  float det = m.a * m.d - m.b * m.c;
  // A zero x or y scale anywhere up the chain makes det 0, and a zero z scale makes sz 0; neither
  // can be divided by.
  if (det == 0 || m.sz == 0) return {};
  float x = world.x - m.tx, y = world.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, (world.z - m.tz) / m.sz};
}

Vec3 Transform::right() const {
  float r = rotation() * kDegToRad;
  return {std::cos(r), std::sin(r), 0};
}

Vec3 Transform::up() const {
  float r = rotation() * kDegToRad;
  return {-std::sin(r), std::cos(r), 0};
}

}  // namespace engine
