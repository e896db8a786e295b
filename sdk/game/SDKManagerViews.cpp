// The game bridge's entries of the reward features' views.
#include "sdk/facade/RewardViews.h"
#include "sdk/game/SDKManager.h"

void SDKManager::OpenRouletteView() {
  sdk::facade::OpenRouletteView(1, {}, {});
}

void SDKManager::OpenHourlyKillView() {
  sdk::facade::OpenHourlyKillView();
}

void SDKManager::OpenApprenticeView() {
  sdk::facade::OpenApprenticeView();
}

void SDKManager::OpenGuogKillView() {
  sdk::facade::OpenGuogKillView();
}

void SDKManager::OpenSurpriseBox() {
  sdk::facade::OpenSurpriseBox({}, {});
}
