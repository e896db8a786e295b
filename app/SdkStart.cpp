#include "app/SdkStart.h"

#include "core/util/UtilityEnv.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/SdkWiring.h"
#include "sdk/game/GameApiServices.h"
#include "sdk/game/SDKManager.h"

namespace app {

bool startSdk(const std::filesystem::path& dataFolder) {
  utilityEnv().persistentDataPath = dataFolder.string();
  registerSdkComponentTypes();
  sdk::serveGameApi();
  sdk::connectModules();
  engine::SceneObject* root = engine::instantiateKeepingName("sdk/QuorbisSDK");
  if (!root) {
    engine::logError("match3: the SDK root template \"sdk/QuorbisSDK\" is missing; the game runs without the SDK");
    return false;
  }
  root->setSurvivesSceneLoad();
  SDKManager::init([] { engine::logInfo("match3: the SDK is ready"); });
  return true;
}

}  // namespace app
