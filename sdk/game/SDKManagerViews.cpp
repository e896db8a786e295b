// The game bridge's entries of the reward features' views.
#include "sdk/QuorbisSDK.h"
#include "sdk/game/SDKManager.h"

// Forwards the HUD's side buttons to the facade; the wheel and the surprise box get empty
// callbacks, so the bridge hears nothing back from them.
void SDKManager::OpenRouletteView() {
  QuorbisSDK::OpenRouletteView(1, {}, {});
}

void SDKManager::OpenHourlyKillView() {
  QuorbisSDK::OpenHourlyKillView();
}

void SDKManager::OpenApprenticeView() {
  QuorbisSDK::OpenApprenticeView();
}

void SDKManager::OpenGuogKillView() {
  QuorbisSDK::OpenGuogKillView();
}

void SDKManager::OpenSurpriseBox() {
  QuorbisSDK::OpenSurpriseBox({}, {});
}
