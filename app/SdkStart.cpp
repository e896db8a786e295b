/*
 * Brings the SDK up in a fixed order: the data folder, component types, game services and module
 * wiring are in place before the root is instantiated, because creating the root already runs SDK
 * code.
 */
#include "app/SdkStart.h"

#include "core/util/UtilityEnv.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/services/UrlOpener.h"
#include "screens/title/PageLinks.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/SdkWiring.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/GameApiServices.h"

namespace app {

bool startSdk(const std::filesystem::path& dataFolder) {
  utilityEnv().persistentDataPath = dataFolder.string();
  registerSdkComponentTypes();
  sdk::serveGameApi();
  sdk::connectModules();
  engine::SceneObject* root = engine::instantiateKeepingName("sdk/QuorbisSDK");
  if (!root) {
    // The services and wiring installed above stay in place when the template is missing.
    engine::logError("match3: the SDK root template \"sdk/QuorbisSDK\" is missing; the game runs without the SDK");
    return false;
  }
  root->setSurvivesSceneLoad();
  // The title screen calls SDKManager::init; every configuration pass that succeeds ends with INIT_OVER.
  EventMgr::ins().once(
      EVENT_KEY::INIT_OVER,
      EventHandler::keyed("app.sdkReady", [](const EventParam*) { engine::logInfo("match3: the SDK is ready"); }),
      root);
  // Page addresses open in the desktop's browser.
  static services::SystemUrlOpener pageOpener;
  // Only the opener's address is handed over, so it is static and outlives this call.
  screens::installTitlePageOpener(&pageOpener);
  return true;
}

}  // namespace app
