#pragma once

#include <string>
#include <vector>

#include "core/events/GameEvents.h"

namespace screens {

// The pet and skin to show, and whether the stored choice must be set back to 0.
struct DressChoice {
  int pet = 0;
  int skin = 0;
  bool resetPet = false;   // store 0 for both keys
  bool resetSkin = false;  // store 0 for the skin
};

// A negative pet or skin index means the stored choice (both then come from the store). A pet index not below
// the number of pets gives pet 0 with skin 0 and sets both stored values back; a skin index not below the
// pet's number of skins gives skin 0 and sets the stored skin back. skinCounts has one entry per pet.
DressChoice resolveDress(int pet, int skin, int storedPet, int storedSkin, const std::vector<int>& skinCounts);

// The animation of the Normal state: idle after a fidget; otherwise by a draw of 0 to 9 (0-1 idle, 2-5 the
// first fidget, 6-9 the second).
std::string normalAnimation(const std::string& current, int draw);

// The state after an animation of this state completes (the cheer repeats; the others go back to Normal).
DOG_STATE stateAfterCompletion(DOG_STATE state);

// The background to show: the pet's own (when not -1 and inside the list), else the play level modulo the
// list's length; -1 for an empty list. A stored pet not below the number of pets counts as pet 0.
int backgroundIndex(int storedPet, const std::vector<int>& petBackgrounds, int backgroundCount, int playLevel);

}  // namespace screens
