#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
}

// The mascot's states, sent with the event "PlayCatSpine".
enum class DOG_STATE { Normal = 0, HuDong = 1, Victory = 2, VictoryLoop = 3 };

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
