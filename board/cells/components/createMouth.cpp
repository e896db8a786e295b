#include "board/cells/components/createMouth.h"

#include "board/BoardLog.h"
#include "core/events/DispathMethod.h"

void createMouth::RegistEvent() {
  DispathMethod::registerEvent2(kEventGroup, kNewPieceEvent,
                                DispathMethod::MethodDelgate::bind(*this, &createMouth::createNewObjeact));
}

void createMouth::RemoveEvent() {
  // Only its own handler: a mark that goes at the end of a frame must not take the handlers of the marks of a
  // board built in that frame with it.
  DispathMethod::removeEvent3(kEventGroup, kNewPieceEvent,
                              DispathMethod::MethodDelgate::bind(*this, &createMouth::createNewObjeact));
}

void createMouth::createNewObjeact(std::any /*param*/) {
  board::logDebug("createMouth 生成新的");
  motion::ParticleComponent* effect = particle.get();
  if (!effect) effect = getComponentInChildren<motion::ParticleComponent>(true);
  if (!effect) return;
  effect->stop();
  effect->play();
}
