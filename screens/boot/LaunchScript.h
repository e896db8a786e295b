#pragma once

#include "core/base/MyBehaviour.h"
#include "platform/engine/Routine.h"

// The first boot component of the game scene. At creation it registers the catalogue with the loader, applies
// the developer switches that act at start, and fixes the frame rate at 60.
//
// The switch IsClear (delete every stored key at start) acts only in a developer build; elsewhere a set
// IsClear logs one line and clears nothing. isLock stores all four boosters as unlocked.
class LaunchScript : public MyBehaviour {
 public:
  static LaunchScript* instance();

  void OnAwake() override;

  // Runs the routine on the boot object; nothing without one.
  static void StartRoutine(engine::Routine routine);

  // Switches the developer switches on at run time: isDebugModel, and with it isShowGUI, isShowFPS and
  // isShowDebugBtn.
  static void SetDebug();
};

// The second boot component: registers the catalogue with the loader (an id already there is kept) and sets
// 60 frames per second.
class InitGame : public MyBehaviour {
 public:
  static InitGame* getInstance();
  void OnAwake() override;
};

namespace screens {
// The start-up effect of the developer switches on the preference store (IsClear, isLock); see LaunchScript.
void applyStartSwitches();
}  // namespace screens
