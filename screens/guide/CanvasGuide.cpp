/*
 * Runs the tutorial overlay from show to its removal. InitGuide brings the mascot in, starts the
 * repeating hint and puts the board in the guide state; OnCanvasGuideHide undoes the button lock
 * and the loop and starts the exit. The mascot's animations are chained by complete listeners that
 * are attached shortly after each start.
 */
#include "screens/guide/CanvasGuide.h"

#include "board/GameControll.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "screens/boot/LayerControl.h"
#include "screens/guide/GuideRules.h"
#include "sdk/QuorbisSDK.h"

namespace {

// Starting and removing the loop both build their delegate here, so the removal names the same
// object and method that were registered.
DelayFunction::VoidDelegate hintCall(CanvasGuide& guide) {
  return DelayFunction::VoidDelegate::bind(guide, &CanvasGuide::MyUpdate);
}

}  // namespace

CanvasGuide* CanvasGuide::show(int playLevel) {
  engine::SceneObject* made = engine::instantiate(kTemplate, LayerControl::NewUI.get());
  CanvasGuide* guide = made ? made->getComponent<CanvasGuide>() : nullptr;
  if (guide) guide->InitGuide(playLevel);
  return guide;
}

void CanvasGuide::OnStart() {
  QuorbisSDK::GuideStart();
  if (auto* rect = object().getComponent<ui::RectTransform>()) rect->stretchToParent();
  const ui::ScreenSize screen = ui::screenSize();
  const float scale = screens::guideTipScale(screen.width, screen.height);
  if (engine::SceneObject* tips = Tips.get(); tips && scale != 1.0f) tips->transform().setLocalScale({scale, scale, 1});
}

void CanvasGuide::RegistEvent() {
  GameEvents::subscribe(GameEvents::CanvasGuideHide, *this, &CanvasGuide::OnCanvasGuideHide);
}

void CanvasGuide::RemoveEvent() {
  GameEvents::unsubscribe(GameEvents::CanvasGuideHide, *this, &CanvasGuide::OnCanvasGuideHide);
}

void CanvasGuide::InitGuide(int) {
  doShow(true);
  DelayFunction::Static_RunFunctionLoop(hintCall(*this), &object(), 1.5f, 0);
  if (GameControll* board = GameControll::instance()) {
    board->setButtonClick(false);
    board->ChangeGameState(STATE_GUIDE);
  }
}

// Without a mascot this does nothing, and the hints, the button lock and the ending work as usual.
void CanvasGuide::doShow(bool show) {
  motion::SkeletonComponent* cat = SpineCat.get();
  if (!cat) return;
  cat->play(show ? "chu" : "likai", false);
  // The follow-up listens from 0.1 s on, so the animation it follows is the one just started.
  DelayFunction::Static_RunFunctionForSeconds(
      DelayFunction::VoidDelegate::bind(*this, show ? &CanvasGuide::followEntrance : &CanvasGuide::followExit),
      &object(), 0.1f);
}

void CanvasGuide::followEntrance() {
  motion::SkeletonComponent* cat = SpineCat.get();
  if (!cat) return;
  // The listener holds a handle to the mascot and not the guide, so it does nothing once the
  // mascot is gone. The name check keeps "shuohua" from being started again at the end of each of
  // its own loops.
  cat->player().addCompleteListener([spine = engine::Handle<motion::SkeletonComponent>(cat)](const std::string& name) {
    if (motion::SkeletonComponent* c = spine.get(); c && name != "shuohua") c->play("shuohua", true);
  });
}

void CanvasGuide::followExit() {
  motion::SkeletonComponent* cat = SpineCat.get();
  if (!cat) return;
  cat->player().addCompleteListener([spine = engine::Handle<motion::SkeletonComponent>(cat)](const std::string& name) {
    if (motion::SkeletonComponent* c = spine.get(); c && name == "likai") c->object().setActive(false);
  });
}

void CanvasGuide::MyUpdate() {
  // Counts the request even when there is no board to answer it.
  ++hintsAsked_;
  if (GameControll* board = GameControll::instance()) board->clearnTip(false, false);
}

void CanvasGuide::OnCanvasGuideHide() {
  if (ended_) return;
  // Set before anything else, so a "CanvasGuideHide" raised by the steps below is ignored and the
  // pass is reported once.
  ended_ = true;
  doShow(false);
  DelayFunction::Static_RemoveRunFunctionLoop(hintCall(*this));
  if (GameControll* board = GameControll::instance()) board->setButtonClick(true);
  // The delay leaves the overlay alive for the 0.1 s wait in doShow and for up to 0.9 s of the
  // exit after it.
  engine::destroy(object(), 1.0f);
  QuorbisSDK::GuidePass();
}
