#include "screens/motion/MotionInstall.h"

#include "board/ports/GameScreens.h"
#include "platform/engine/Engine.h"
#include "platform/motion/EngineTweens.h"
#include "screens/motion/BoardMovers.h"
#include "screens/motion/MotionTypes.h"
#include "screens/motion/Shakes.h"

namespace {

constexpr double kMarkerSeconds = 1e6;

// Stops the mover on the frame its flight's marker is killed.
class FlightMarkerWatch : public engine::Component {
 public:
  engine::Handle<doMoveBybesizer> mover;
  motion::TweenHandle marker;
  void update() override {
    doMoveBybesizer* m = mover.get();
    if (!m || !m->startMove) {
      engine::destroy(*this);
    } else if (!motion::engineTweens().isActive(marker)) {
      m->startMove = false;
      engine::destroy(*this);
    }
  }
};

void watchMarker(engine::Handle<doMoveBybesizer> mover, motion::TweenHandle marker) {
  doMoveBybesizer* m = mover.get();
  if (!m) return;
  auto& watch = m->object().addComponent<FlightMarkerWatch>();
  watch.mover = mover;
  watch.marker = marker;
}

class ScreenMotions final : public GameMotions {
 public:
  void doMoveToBezier2ByPosition(engine::SceneObject& object, std::function<void(engine::SceneObject&)> action,
                                 engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float seconds) override {
    // A mover serves one flight: an object flown before gets a fresh one.
    doMoveBybesizer* mover = object.getComponent<doMoveBybesizer>();
    if (!mover || mover->startMove || mover->startTime > 0) mover = &object.addComponent<doMoveBybesizer>();
    // The board drops a flight in the air by killing its object's tweens (a skipped settlement): a marker tween
    // on the object stands for the flight, and a flight whose marker is gone stops without arriving.
    auto marker = motion::makeTween<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, kMarkerSeconds);
    motion::bindTo(*marker, object);
    const motion::TweenHandle flight = motion::play(std::move(marker)).handle();
    engine::Handle<doMoveBybesizer> moving = mover;
    mover->doMoveToBezier2ByPosition(
        [flight, action = std::move(action)](engine::SceneObject& arrived) {
          if (!motion::engineTweens().isActive(flight)) return;
          motion::killTween(flight);
          if (action) action(arrived);
        },
        start, control, end, seconds);
    watchMarker(moving, flight);
  }

  void statShake(engine::SceneObject& object, std::function<void()> callBack) override {
    shakeBoard* shake = object.getComponent<shakeBoard>();
    if (!shake) shake = &object.addComponent<shakeBoard>();
    shake->shakeRate = kBoardCellShakeRate;
    shake->statShake(std::move(callBack));
  }
};

ScreenMotions& motions() {
  static ScreenMotions installed;
  return installed;
}

}  // namespace

void installMotion() {
  registerMotionTypes();
  GameMotions::install(&motions());
}

void uninstallMotion() {
  GameMotions::install(nullptr);
}
