/*
 * Holds one process-wide pointer each for the installed GameScreens and GameMotions and hands out
 * a null object while a pointer is null. Callers therefore use instance() without a check. The
 * Board reset hooks clear both pointers, which brings the null objects back. The null motions
 * still play tweens, so their completion callbacks arrive later, not during the call.
 */
#include "board/ports/GameScreens.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Reset.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/Sequence.h"

namespace {

class NullScreens final : public GameScreens {
 public:
  void showMainPanel(bool) override {}
  void refreshMainPanelTexts() override {}
  void showGamePanel(bool) override {}
  void showEffectLayer(bool) override {}
  void showNeedPlane(std::function<void()>) override {}
  void showCanvasGuide(int) override {}
  void showCanvasDead() override {}
  bool showPanelWin() override { return false; }
  engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) override {
    // Nothing is pooled here: each request creates a new object, and addGameObjPool destroys the
    // one handed back, so a caller must not use it afterwards.
    return &engine::createObject(name + "(Clone)", parent);
  }
  void addGameObjPool(const std::string&, engine::SceneObject& object) override { engine::destroy(object); }
  void playItemScore(int, engine::Vec3) override {}
};

// Returns a reference to the pointer so that install and the reset hook can write it. As a
// function-local static it is ready on first use, whatever the order of static initialisation.
GameScreens*& installed() {
  static GameScreens* screens = nullptr;
  return screens;
}

const engine::ResetHook resetScreens{"board.GameScreens", engine::ResetLayer::Board, [] { installed() = nullptr; }};

class NullMotions final : public GameMotions {
 public:
  void doMoveToBezier2ByPosition(engine::SceneObject& object, std::function<void(engine::SceneObject&)> action,
                                 engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float seconds) override {
    // The callbacks hold a handle and test it each time, so an object that is gone by then is
    // neither moved nor passed to action.
    engine::Handle<engine::SceneObject> moving = &object;
    auto curve = motion::makeTween<float>(
        [] { return 0.0f; },
        [moving, start, control, end](const float& t) {
          engine::SceneObject* o = moving.get();
          if (!o) return;
          float u = 1 - t;
          // The weights u*u, 2*u*t and t*t sum to 1. With x at start 0, control 10 and end 20, t =
          // 0.5 gives 0 + 5 + 5 = 10; at t = 1 only end is left.
          o->transform().setLocalPosition({u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                                           u * u * start.y + 2 * u * t * control.y + t * t * end.y,
                                           u * u * start.z + 2 * u * t * control.z + t * t * end.z});
        },
        1.0f, std::max(seconds, 0.0f));
    curve->setEase(motion::Ease::Linear);
    motion::bindTo(*curve, object);
    curve->onComplete([moving, action = std::move(action)] {
      if (engine::SceneObject* o = moving.get(); o && action) action(*o);
    });
    motion::play(std::move(curve));
  }

  void statShake(engine::SceneObject& object, std::function<void()> callBack) override {
    constexpr float kShakeTime = 0.5f;
    constexpr float kShakeStep = 4;
    auto shake = std::make_unique<motion::Sequence>();
    // The steps are relative and sum to zero: offsets run 4, -4, 4, 0, each taking 0.125 s, so the
    // object ends at the x it started from.
    for (float step : {kShakeStep, -2 * kShakeStep, 2 * kShakeStep, -kShakeStep}) {
      auto move = motion::moveLocalX(object, step, kShakeTime / 4);
      move->setRelative();
      shake->append(std::move(move));
    }
    shake->onComplete([callBack = std::move(callBack)] {
      if (callBack) callBack();
    });
    motion::bindTo(*shake, object);
    motion::play(std::move(shake));
  }
};

GameMotions*& installedMotions() {
  static GameMotions* motions = nullptr;
  return motions;
}

const engine::ResetHook resetMotions{"board.GameMotions", engine::ResetLayer::Board,
                                     [] { installedMotions() = nullptr; }};

}  // namespace

GameScreens& GameScreens::instance() {
  static NullScreens none;
  return installed() ? *installed() : none;
}

void GameScreens::install(GameScreens* screens) {
  // Stores the pointer only; the installer keeps ownership, and the object must outlive its
  // installation.
  installed() = screens;
}

GameMotions& GameMotions::instance() {
  static NullMotions none;
  return installedMotions() ? *installedMotions() : none;
}

void GameMotions::install(GameMotions* motions) {
  installedMotions() = motions;
}
