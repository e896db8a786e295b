#pragma once

#include <string>

#include "core/base/MyBehaviour.h"
#include "platform/engine/Handle.h"
#include "platform/motion/MotionComponents.h"

// The spawner's mark: its particle effect restarts whenever a spawner makes a new piece.
class createMouth : public MyBehaviour {
 public:
  // Inspector values of the template; no code reads them.
  std::string keyValue;
  int elementID = 0, percent = 0, steps = 0, nums = 0, maxNums = 0, minNums = 0, cuntNums = 0, startStep = 0,
      endStep = 0, sign = 0;
  std::string followKey = "0";
  engine::Handle<motion::ParticleComponent> particle;  // the one on the same object when not set

  void RegistEvent() override;
  void RemoveEvent() override;

 private:
  // Listens to GameEvents::createMouthNewCreateNewObjeact in GameEvents::createMouthNewEventGroup.
  void createNewObjeact();
};
