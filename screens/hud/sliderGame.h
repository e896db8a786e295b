#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PointerEvents.h"

namespace ui {
class Image;
}

namespace screens {

// The transparent input surface over the board: press, drag and release become board-local points for
// GameControll::setClickGrid. A press first passes the click on to everything under the pointer but the
// surface itself and objects named "MaskImg", so the surface never swallows clicks meant for what lies
// beneath it. Presses and drags reach the board only while it is quiet (nothing clearing or moving), drags
// only while no booster is armed; a release always does. The three operations are bound to the surface's
// pointer-down, drag and pointer-up events in its template.
class sliderGame : public engine::Component {
 public:
  static constexpr const char* kPassOnExcluded = "MaskImg";

  engine::Handle<ui::Image> imageCanvas;  // its layout box gives the local coordinates
  engine::Vec2 startPoint{};
  engine::Vec2 endPoint{};
  engine::Vec2 clickUpPoint{};
  float delayTime = 0.5f;
  float lastClickTime = 0;
  bool isDoubleClick = false;  // nothing sets it
  bool needChekcDouble = false;
  // Where the points go: (press, local point, double press, release). Empty: GameControll::setClickGrid.
  std::function<void(bool, engine::Vec2, bool, bool)> boardInput;

  void onPointClickDown(ui::PointerEventData& data);
  void onPointClicDrag(ui::PointerEventData& data);
  void onPointClickUp(ui::PointerEventData& data);

 private:
  bool toLocal(const ui::PointerEventData& data, engine::Vec2& point) const;
  void send(bool press, engine::Vec2 point, bool release) const;
  void passClickOn(ui::PointerEventData& data) const;
};

// Press and release of its object handed to the actions bound in the template.
class OnPointerUpDown : public engine::Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
 public:
  ui::Listeners<> DownEvent;
  ui::Listeners<> UpEvent;

  void onPointerDown(ui::PointerEventData&) override { DownEvent.invoke(); }
  void onPointerUp(ui::PointerEventData&) override { UpEvent.invoke(); }
};

// A click shield that removes itself: Dur destroys its object after that many seconds.
class OnClickShield : public engine::Component {
 public:
  void Dur(float seconds);
};

// A sprite marked used when it is pressed (a pointer-down on its graphic).
class SpriteClick : public engine::Component, public ui::PointerDownHandler {
 public:
  bool isCanclick = false;

  void onPointerDown(ui::PointerEventData&) override {
    if (isCanclick) isCanclick = false;
  }
};

}  // namespace screens
