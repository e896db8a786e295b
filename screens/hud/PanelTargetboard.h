#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace screens {

// A goal board that slides up through the screen at a level's start, then gives the board to the player and
// destroys itself. Nothing in the game creates it (the level intro panel does this job).
class PanelTargetboard : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> parentTran;  // parent of the entries
  engine::Handle<engine::SceneObject> moveTran;    // the moving board
  float moveCenterTime = 0.2f;
  float centerWaitTime = 1;
  float centerToTopTime = 0.5f;

  // Input off, one entry per goal of the running level, then the slide.
  void initGoal();
  // An entry of kind 3 at scale 1.3; the count is the HUD's remaining count when the HUD shows that goal.
  void createGoalItem(const std::string& key, int count);
  void doMove();
};

}  // namespace screens
