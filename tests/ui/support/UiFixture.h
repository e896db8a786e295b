#pragma once

#include "platform/engine/Frame.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"

#include <gtest/gtest.h>

namespace ui {

// A 720 by 1280 screen with one canvas at the same reference size, so canvas units are pixels and the
// canvas centre is the screen point (360, 640).
class UiTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine::reset();
    uninstallUi();
    setScreenSize(720, 1280);
    installUi();
    canvasObject = &engine::createObject("Canvas");
    canvas = &canvasObject->addComponent<Canvas>();
    canvas->scaler() = {720, 1280, 0};
    canvas->fitScreen();
  }
  void TearDown() override {
    engine::reset();
    uninstallUi();
  }

  // An object with a box centred at pos (canvas units from the parent's centre).
  engine::SceneObject& box(const std::string& name, Vec2 pos, Vec2 size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = engine::createObject(name, parent ? parent : canvasObject);
    RectTransform& r = o.addComponent<RectTransform>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return o;
  }
  Image& image(const std::string& name, Vec2 pos, Vec2 size, engine::SceneObject* parent = nullptr) {
    return box(name, pos, size, parent).addComponent<Image>();
  }

  static Vec2 screen(Vec2 canvasPoint) { return {360 + canvasPoint.x, 640 + canvasPoint.y}; }
  static void frame() { engine::stepFrame(1.0f / 60); }
  static void tap(Vec2 at) {
    EventSystem::pointerDown(at);
    EventSystem::pointerUp(at);
    frame();
  }

  engine::SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace ui
