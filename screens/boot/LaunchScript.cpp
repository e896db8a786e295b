/*
 * Sets up loading, developer switches and frame rate when the boot components awake. Each
 * component records itself in a handle that its static accessor reads and the engine reset clears.
 * LaunchScript registers the assets before applying the start switches, and SetDebug can raise the
 * display flags again later.
 */
#include "screens/boot/LaunchScript.h"

#include <string>

#include "core/config/ConfigDev.h"
#include "core/data/LocalData.h"
#include "core/resource/LoadManager.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Time.h"

namespace {

engine::Handle<LaunchScript> launch;
engine::Handle<InitGame> initGame;
const engine::ResetHook resetBoot{"screens.LaunchScript", engine::ResetLayer::Screens, [] {
                                    launch = {};
                                    initGame = {};
                                  }};

constexpr int kBoosterTypes = 4;

}  // namespace

namespace screens {

// The order matters: stored data is deleted before isLock writes its keys, so the unlocks for
// types 1 to 4 survive a clear. IsClear is lowered first, so calling this again does not clear
// again unless it is set anew.
void applyStartSwitches() {
  ConfigDev& dev = ConfigDev::i();
  if (dev.IsClear) {
    dev.IsClear = false;
    if (engine::isDeveloperBuild()) {
      LocalData::deleteAll();
    } else {
      engine::logWarning("LaunchScript: IsClear is set, but stored data is cleared only in a developer build");
    }
  }
  // The three display flags are forced off at each start whatever their configured value;
  // isDebugModel is left as it is.
  dev.isShowGUI = false;
  dev.isShowDebugBtn = false;
  if (dev.isLock)
    for (int type = 1; type <= kBoosterTypes; ++type) LocalData::SetBool("itemProplock" + std::to_string(type), true);
  dev.isShowFPS = false;
}

}  // namespace screens

LaunchScript* LaunchScript::instance() {
  return launch.get();
}

void LaunchScript::OnAwake() {
  launch = this;
  LoadManager::Instance()->AddAllAsset();
  screens::applyStartSwitches();
  engine::time::setTargetFrameRate(60);
}

void LaunchScript::StartRoutine(engine::Routine routine) {
  // Without a live boot object the routine is dropped, not kept for later.
  if (LaunchScript* self = instance()) self->startRoutine(std::move(routine));
}

void LaunchScript::SetDebug() {
  ConfigDev& dev = ConfigDev::i();
  dev.isDebugModel = true;
  dev.isShowGUI = dev.isDebugModel;
  dev.isShowFPS = dev.isDebugModel;
  dev.isShowDebugBtn = dev.isDebugModel;
}

InitGame* InitGame::getInstance() {
  return initGame.get();
}

void InitGame::OnAwake() {
  // The frame rate target is -1 only while the assets are registered; the last line sets it to 60.
  engine::time::setTargetFrameRate(-1);
  initGame = this;
  LoadManager::Instance()->AddAllAsset();
  engine::time::setTargetFrameRate(60);
}
