#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/ChildList.h"
#include "platform/engine/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object in 2D with depth: local position, rotation about z in degrees and scale,
// relative to its parent, plus the ordered list of children. World values are computed from the chain of
// parents on demand.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Moves under parent (nullptr: a root). Keeping world placement adjusts the local values so that the object
  // stays where it is on screen; otherwise the local values stay. A parent inside this object's own subtree is
  // refused with an error log.
  void setParent(Transform* parent, bool keepWorldPlacement = true);
  bool isChildOf(const Transform& ancestor) const;  // true for itself too

  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const ChildList& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);  // clamped to the sibling range
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  // The descendant at a slash-separated path of child names ("Panel/Content/Button"), inactive ones included;
  // nullptr when there is none. An empty path gives this transform.
  Transform* find(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }  // degrees about z
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;  // world degrees about z
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const;  // product of the scales up the chain

  Vec3 transformPoint(Vec3 local) const;         // local to world
  Vec3 inverseTransformPoint(Vec3 world) const;  // world to local; the origin for a zero scale
  Vec3 right() const;                            // world direction of local +x, unit length
  Vec3 up() const;                               // world direction of local +y, unit length

 private:
  friend class SceneObject;
  friend struct EngineAccess;

  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
  };
  Affine localMatrix() const;
  Affine worldMatrix() const;
  void detachFromParent();

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  ChildList children_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
