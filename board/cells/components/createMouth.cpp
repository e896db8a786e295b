#include "board/cells/components/createMouth.h"

#include "board/BoardLog.h"
#include "core/events/DispathMethod.h"

void createMouth::RegistEvent() {
  DispathMethod::registerEvent2(kEventGroup, kNewPieceEvent,
                                DispathMethod::MethodDelgate::bind(*this, &createMouth::createNewObjeact));
}

void createMouth::RemoveEvent() {
  DispathMethod::removeEvent2(kEventGroup);
}

void createMouth::createNewObjeact(std::any /*param*/) {
  board::logDebug("createMouth 生成新的");
  motion::ParticleComponent* effect = particle.get();
  if (!effect) effect = getComponentInChildren<motion::ParticleComponent>(true);
  if (!effect) return;
  effect->stop();
  effect->play();
}
