/*
 * Keeps a list of living canvases, fits the root ones to the screen and updates the boxes below
 * them. Constructor and destructor maintain the list; layoutCanvases() takes the drawing order
 * from it, sizes each canvas and then walks down its children, since a box needs its parent's
 * final size first.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace ui {
namespace {

// Every canvas alive, in creation order (the world's own component order).
std::vector<Canvas*>& liveCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

Canvas::Canvas() {
  liveCanvases().push_back(this);
}

Canvas::~Canvas() {
  std::vector<Canvas*>& canvases = liveCanvases();
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::awake() {
  // fitScreen() sizes the box only when there is one, so it is added first.
  if (!getComponent<RectTransform>()) object().addComponent<RectTransform>();
  fitScreen();
}

void Canvas::fitScreen() {
  const ScreenSize screen = screenSize();
  const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // On a 1080 x 1920 screen with factor 2 the centre is (540, 960) and the box 540 x 960 units,
  // which the scale brings back to the full screen.
  scaleFactor_ = scaler_.scaleFactor(w, h);
  engine::Transform& t = transform();
  t.setPosition({w / 2, h / 2, 0});
  t.setLocalScale({scaleFactor_, scaleFactor_, 1});
  t.setLocalRotation(0);
  if (auto* rect = getComponent<RectTransform>()) {
    rect->setPivot({0.5f, 0.5f});
    rect->setSize({w / scaleFactor_, h / scaleFactor_});
  }
}

std::vector<Canvas*> canvasesInDrawOrder() {
  std::vector<Canvas*> canvases;
  for (Canvas* c : liveCanvases())
    if (!c->isDestroyed() && c->object().activeInHierarchy()) canvases.push_back(c);
  // A canvas under another canvas is drawn as part of it.
  std::erase_if(canvases, [](Canvas* c) {
    engine::SceneObject* parent = c->object().parent();
    return parent && parent->getComponentInParent<Canvas>() != nullptr;
  });
  // The stable sort keeps creation order among equal sorting orders.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return canvases;
}

namespace {
void follow(engine::Transform& t) {
  // An inactive object ends the walk for its whole subtree.
  if (!t.object().activeInHierarchy()) return;
  if (auto* rect = t.object().getComponent<RectTransform>()) rect->followParent();
  for (engine::Transform* child : t.children()) follow(*child);
}
}  // namespace

void layoutCanvases() {
  for (Canvas* canvas : canvasesInDrawOrder()) {
    canvas->fitScreen();
    for (engine::Transform* child : canvas->transform().children()) follow(*child);
  }
}

}  // namespace ui
