#include "app/Boot.h"

#include "app/BoardPictures.h"

#include "board/GameControll.h"
#include "core/components/RuntimeComponentTypes.h"
#include "core/data/SharedPrefStore.h"
#include "core/data/UserUtility.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Templates.h"
#include "platform/motion/MotionComponents.h"
#include "screens/ScreenServices.h"
#include "screens/motion/MotionInstall.h"

namespace app {

bool bootGameServices(const std::filesystem::path& dataFolder) {
  registerRuntimeComponentTypes();
  motion::registerMotionComponentTypes();
  registerBoardComponentTypes();
  screens::registerScreenComponentTypes();
  screens::installScreenServices();
  installMotion();
  registerBoardPictures(engine::templateRoot());
  return core::openSharedPrefStore(dataFolder);
}

void startCurrentLevelAtBoot() {
  engine::addFrameHook(engine::FramePhase::EndOfFrame, "app.firstLevel", [] {
    static bool started = false;
    if (started) return;
    GameControll* board = GameControll::instance();
    if (!board) return;
    started = true;
    board->StartLevel(UserUtility::Instance()->NowLevel());
  });
}

void shutdownGameServices() {
  core::closeSharedPrefStore();
}

}  // namespace app
