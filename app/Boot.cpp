#include "app/Boot.h"

#include "board/GameControll.h"
#include "core/components/RuntimeComponentTypes.h"
#include "core/data/SharedPrefStore.h"
#include "platform/motion/MotionComponents.h"

namespace app {

bool bootGameServices(const std::filesystem::path& dataFolder) {
  registerRuntimeComponentTypes();
  motion::registerMotionComponentTypes();
  registerBoardComponentTypes();
  return core::openSharedPrefStore(dataFolder);
}

void shutdownGameServices() {
  core::closeSharedPrefStore();
}

}  // namespace app
