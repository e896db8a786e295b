#pragma once

#include <functional>
#include <string>

#include "core/events/GameEvents.h"
#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
}

// What the board asks of the screens around it: the main panel, the HUD's visibility, the effect layer,
// the level's pop-ups and dialogs, and the effect pools. The screens install theirs; the null screens show
// nothing, open nothing and hand out bare objects from the pools.
class GameScreens {
 public:
  virtual ~GameScreens() = default;

  static GameScreens& instance();
  static void install(GameScreens* screens);

  // The main panel of the app's language (nothing when there is none) and the HUD.
  virtual void showMainPanel(bool show) = 0;
  virtual void refreshMainPanelTexts() = 0;  // PanelMain.UpdateText
  virtual void showGamePanel(bool show) = 0;

  // The effect layer root; hiding it hides its direct children too.
  virtual void showEffectLayer(bool show) = 0;

  // The goal pop-up "NeedPlane"; when it closes it calls onClosed (the board's isShowGUIde).
  virtual void showNeedPlane(std::function<void()> onClosed) = 0;
  // The level-1 tutorial "CanvasGuide", started with the play level.
  virtual void showCanvasGuide(int playLevel) = 0;
  // The revive dialog "CanvasDead".
  virtual void showCanvasDead() = 0;
  // The win dialog "PanelWin", unless one is open; true when one was made.
  virtual bool showPanelWin() = 0;

  // EffectManager: takes an object of the named pool (or makes the template of that name) under parent
  // (the effect root when null), active.
  virtual engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) = 0;
  // Hands an object back to its pool.
  virtual void addGameObjPool(const std::string& name, engine::SceneObject& object) = 0;
  // The floating score "ItemScore" with these points at a world position.
  virtual void playItemScore(int points, engine::Vec3 worldPosition) = 0;
};

// The movers the board puts on its own objects. The screens install theirs (the curved-flight and cell-shake
// components); the null ones stand in with tweens: a linear quadratic curve, and a shake of the local x by a
// few units and back over half a second.
class GameMotions {
 public:
  virtual ~GameMotions() = default;

  static GameMotions& instance();
  static void install(GameMotions* motions);

  // doMoveBybesizer: moves the object in its parent's space along the quadratic curve from start through
  // control to end in seconds; on arrival the object is exactly on end and action gets it.
  virtual void doMoveToBezier2ByPosition(engine::SceneObject& object, std::function<void(engine::SceneObject&)> action,
                                         engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float seconds) = 0;
  // shakeBoard: shakes the object, puts it back where it was, then calls callBack.
  virtual void statShake(engine::SceneObject& object, std::function<void()> callBack) = 0;
};
