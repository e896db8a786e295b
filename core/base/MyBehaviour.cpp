/*
 * Forwards the engine's creation, start and destruction calls to the hooks in order, and starts a
 * panel's closing transition.
 */
#include "core/base/MyBehaviour.h"

#include "core/screens_api/AniTransitionClose.h"

void MyBehaviour::awake() {
  OnAwake();
  RegistEvent();
}

void MyBehaviour::start() {
  OnStart();
  OnInit();
}

void MyBehaviour::onDestroy() {
  RemoveEvent();
  Destroy();
}

void MyBehaviour::PanelClose() {
  if (AniTransitionClose* close = AniTransitionClose::AddTo(object())) close->Close(1.0f, 0.7f, 0.2f);
}
