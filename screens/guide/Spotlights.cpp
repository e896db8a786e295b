/*
 * Drives the spotlight holes that close in on a target image. Init projects the target's screen
 * corners into the mask's space, stores the final size and starts the hole at canvas size; update
 * then damps the current size toward the final one each frame and passes it to the material. Until
 * Init has set a target, update does nothing. GuideManagers feeds its steps one after another to a
 * single box-shaped mask.
 */
#include "screens/guide/Spotlights.h"

#include <cmath>

#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/motion/SmoothDamp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "screens/guide/GuidanceEventPenetrate.h"
#include "screens/guide/GuideRules.h"

engine::Handle<RectGuidance> RectGuidance::instance;
engine::Handle<CircleGuidance> CircleGuidance::instance;

namespace {

// The static handles belong to no scene, so a reset has to empty them explicitly.
const engine::ResetHook resetInstances{"screens.spotlights", engine::ResetLayer::Screens, [] {
                                         RectGuidance::instance.reset();
                                         CircleGuidance::instance.reset();
                                       }};

// Where the target's corners and centre, and the mask's own corners, lie in the mask's own space.
struct Placement {
  std::array<engine::Vec2, 4> targetCorners{};
  std::array<engine::Vec2, 4> maskCorners{};
  engine::Vec2 center;
  // Stays false until every corner has been converted, so callers must test it before they use the
  // other fields.
  bool valid = false;
};

// Fails, with valid still false, when the mask has no RectTransform or when a single corner cannot
// be converted to local space.
Placement place(const engine::SceneObject& mask, const ui::Image& target) {
  Placement p;
  const auto* box = mask.getComponent<ui::RectTransform>();
  if (!box) return p;
  const ui::ScreenQuad quad = target.screenQuad();
  for (std::size_t i = 0; i < 4; ++i) {
    std::optional<engine::Vec2> local = box->screenPointToLocal(quad[i]);
    if (!local) return p;
    p.targetCorners[i] = *local;
  }
  const ui::LocalRect own = box->rect();
  // The order bottom left, top left, top right, bottom right matters: holeStartExtents takes x
  // from the even indices and y from the odd ones.
  p.maskCorners = {engine::Vec2{own.x, own.y}, engine::Vec2{own.x, own.y + own.height},
                   engine::Vec2{own.x + own.width, own.y + own.height}, engine::Vec2{own.x + own.width, own.y}};
  // Midpoint of the diagonal from corner 0 to corner 2: (100, 100) and (300, 200) give (200, 150).
  p.center = {(p.targetCorners[0].x + p.targetCorners[2].x) / 2, (p.targetCorners[0].y + p.targetCorners[2].y) / 2};
  p.valid = true;
  return p;
}

float distance(engine::Vec2 a, engine::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

void hand(engine::Handle<GuidanceEventPenetrate>& filter, const engine::SceneObject& mask, ui::Image& image) {
  // The lookup result is kept in the caller's handle, so the component is searched for again only
  // while that handle is empty.
  if (!filter) filter = mask.getComponent<GuidanceEventPenetrate>();
  if (GuidanceEventPenetrate* f = filter.get()) f->SetTargetImage(image);
}

}  // namespace

void RectGuidance::awake() {
  instance = this;
  if (!material) material = object().getComponent<ui::Material>();
}

void RectGuidance::onDestroy() {
  // A newer mask may have taken over the static handle, and destroying the older one must not
  // clear it.
  if (instance.get() == this) instance.reset();
}

void RectGuidance::Init(ui::Image& targetImage) {
  target = &targetImage;
  hand(eventPenetrate, object(), targetImage);
  const Placement p = place(object(), targetImage);
  // At this point the target and the touch filter already refer to the new image; the geometry,
  // velocities and material keep their earlier values.
  if (!p.valid) return;
  corners = p.targetCorners;
  // Half the bottom edge and, below, half the left edge: a 200 by 100 target gives 100 and 50.
  targetOffsetX = distance(corners[0], corners[3]) / 2;
  targetOffsetY = distance(corners[0], corners[1]) / 2;
  center = p.center;
  const engine::Vec2 start = screens::holeStartExtents(p.maskCorners, center);
  currentOffsetX = start.x;
  currentOffsetY = start.y;
  // Speed left over from an earlier target would otherwise carry into the new shrink.
  shrinkVelocityX = shrinkVelocityY = 0;
  if (ui::Material* m = material.get()) {
    m->setVector("_Center", {center.x, center.y, 0, 0});
    m->setFloat("_SliderX", currentOffsetX);
    m->setFloat("_SliderY", currentOffsetY);
  }
}

void RectGuidance::update() {
  if (!target) return;
  const float dt = engine::time::deltaTime();
  // Each axis has its own velocity, which persists between frames and must not be shared.
  const float x = motion::smoothDamp(currentOffsetX, targetOffsetX, shrinkVelocityX, shrinkTime, dt);
  const float y = motion::smoothDamp(currentOffsetY, targetOffsetY, shrinkVelocityY, shrinkTime, dt);
  ui::Material* m = material.get();
  if (x != currentOffsetX) {
    // The size advances even without a material, so the motion does not depend on one being
    // present.
    currentOffsetX = x;
    if (m) m->setFloat("_SliderX", x);
  }
  if (y != currentOffsetY) {
    currentOffsetY = y;
    if (m) m->setFloat("_SliderY", y);
  }
}

void CircleGuidance::awake() {
  instance = this;
  if (!material) material = object().getComponent<ui::Material>();
}

void CircleGuidance::onDestroy() {
  if (instance.get() == this) instance.reset();
}

void CircleGuidance::Init(ui::Image& targetImage) {
  target = &targetImage;
  hand(eventPenetrate, object(), targetImage);
  const Placement p = place(object(), targetImage);
  if (!p.valid) return;
  corners = p.targetCorners;
  // Half the diagonal, so the circle encloses the whole rectangle: a 30 by 40 target gives radius
  // 25.
  radius = distance(corners[0], corners[2]) / 2;
  center = p.center;
  currentRadius = screens::holeStartRadius(p.maskCorners, center);
  shrinkVelocity = 0;
  if (ui::Material* m = material.get()) {
    m->setVector("_Center", {center.x, center.y, 0, 0});
    m->setFloat("_Slider", currentRadius);
  }
}

void CircleGuidance::update() {
  if (!target) return;
  const float r = motion::smoothDamp(currentRadius, radius, shrinkVelocity, shrinkTime, engine::time::deltaTime());
  if (r == currentRadius) return;
  currentRadius = r;
  if (ui::Material* m = material.get()) m->setFloat("_Slider", r);
}

void GuideManagers::Next() {
  if (isFinish || currentIndex < 0 || currentIndex >= static_cast<int>(guideList.size())) return;
  // The mask is created only at the first step and reused afterwards; one that is already set is
  // kept.
  if (currentIndex == 0 && !maskPrefabs) maskPrefabs = engine::instantiate(kMaskTemplate, &object());
  engine::SceneObject* mask = maskPrefabs.get();
  RectGuidance* spotlight = mask ? mask->getComponent<RectGuidance>() : nullptr;
  engine::SceneObject* step = guideList[static_cast<std::size_t>(currentIndex)].go.get();
  ui::Image* image = step ? step->getComponent<ui::Image>() : nullptr;
  if (spotlight && image) spotlight->Init(*image);
  // The index moves on even when the step has no image or no mask exists, so such a step cannot
  // hold up the sequence.
  ++currentIndex;
}
