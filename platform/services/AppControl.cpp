/*
 * Logs the quit request, then hands it to the engine.
 */
#include "platform/services/AppControl.h"

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"

namespace services {

void quitApplication() {
  engine::logInfo("Application quit requested");
  engine::quit();
}

}  // namespace services
