#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace ui {
class Image;
class Material;
}  // namespace ui
class GuidanceEventPenetrate;

// The spotlight masks: a dark cover (a ui::HoleMask) whose hole starts as large as the cover and shrinks onto
// a target image with critically damped smoothing over shrinkTime. Coordinates are in the mask's own space
// (the mask stretches over the canvas). The hole goes to the mask's Material: "_Center" (x, y, 0, 0) and the
// current half extents "_SliderX" and "_SliderY" (box) or the radius "_Slider" (circle); the material is
// written only when a value changed. A GuidanceEventPenetrate on the mask gets the target, so touches pass
// only there.
class RectGuidance : public engine::Component {
 public:
  static engine::Handle<RectGuidance> instance;

  engine::Handle<ui::Image> target;
  std::array<engine::Vec2, 4> corners{};
  engine::Vec2 center;
  float targetOffsetX = 0, targetOffsetY = 0;
  engine::Handle<ui::Material> material;
  float currentOffsetX = 0, currentOffsetY = 0;
  float shrinkTime = 0.5f;
  engine::Handle<GuidanceEventPenetrate> eventPenetrate;
  float shrinkVelocityX = 0, shrinkVelocityY = 0;

  void awake() override;
  void update() override;
  void onDestroy() override;

  void Init(ui::Image& targetImage);
  void initByList(const std::vector<engine::Handle<ui::Image>>&) {}
};

class CircleGuidance : public engine::Component {
 public:
  static engine::Handle<CircleGuidance> instance;

  engine::Handle<ui::Image> target;
  std::array<engine::Vec2, 4> corners{};
  engine::Vec2 center;
  float radius = 0;
  engine::Handle<ui::Material> material;
  float currentRadius = 0;
  float shrinkTime = 0.5f;
  engine::Handle<GuidanceEventPenetrate> eventPenetrate;
  float shrinkVelocity = 0;

  void awake() override;
  void update() override;
  void onDestroy() override;

  void Init(ui::Image& targetImage);
};

// One step of a spotlight tutorial: the object whose image is the target.
struct GuideUIList {
  engine::Handle<engine::SceneObject> go;
};

// Steps a spotlight tutorial: the first Next makes the mask "RectGuidance_Panel" under this object, each Next
// puts its hole on the next step's image; after the last step (or once finished) Next changes nothing.
class GuideManagers : public engine::Component {
 public:
  static constexpr const char* kMaskTemplate = "screens/guide/RectGuidance_Panel";

  std::vector<GuideUIList> guideList;
  int currentIndex = 0;
  bool isFinish = false;
  engine::Handle<engine::SceneObject> maskPrefabs;

  void Next();
};
