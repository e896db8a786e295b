#include "board/cells/components/createMouth.h"

#include "board/BoardLog.h"
#include "core/events/GameEvents.h"

void createMouth::RegistEvent() {
  GameEvents::subscribe(GameEvents::createMouthNewEventGroup, GameEvents::createMouthNewCreateNewObjeact, *this,
                        &createMouth::createNewObjeact);
}

void createMouth::RemoveEvent() {
  // Only its own handler: a mark that goes at the end of a frame must not take the handlers of the marks of a
  // board built in that frame with it.
  DispathMethod::removeEvent3(
      std::string(GameEvents::createMouthNewEventGroup), std::string(GameEvents::createMouthNewCreateNewObjeact),
      GameEvents::listener(GameEvents::createMouthNewCreateNewObjeact, *this, &createMouth::createNewObjeact));
}

void createMouth::createNewObjeact() {
  board::logDebug("createMouth 生成新的");
  motion::ParticleComponent* effect = particle.get();
  if (!effect) effect = getComponentInChildren<motion::ParticleComponent>(true);
  if (!effect) return;
  effect->stop();
  effect->play();
}
