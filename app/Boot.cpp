/*
 * Registers the component types, screen services, motion and board pictures, then opens the
 * preference store; shutdownGameServices closes that store again.
 */
#include "app/Boot.h"

#include "app/BoardPictures.h"

#include "board/GameControll.h"
#include "core/components/RuntimeComponentTypes.h"
#include "core/data/SharedPrefStore.h"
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
  // The result speaks for the store alone: the registrations above have been made even when it is
  // false.
  return core::openSharedPrefStore(dataFolder);
}

void shutdownGameServices() {
  core::closeSharedPrefStore();
}

}  // namespace app
