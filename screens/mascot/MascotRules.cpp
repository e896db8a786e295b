/*
 * Holds the mascot's decisions as functions of their arguments alone: they read no storage and
 * play nothing, and the caller carries out the resets they ask for.
 */
#include "screens/mascot/MascotRules.h"

namespace screens {

DressChoice resolveDress(int pet, int skin, int storedPet, int storedSkin, const std::vector<int>& skinCounts) {
  DressChoice choice;
  // The two indexes stand or fall together: pet 2 with skin -1 gives the stored pair, not pet 2
  // with its stored skin.
  if (pet < 0 || skin < 0) {
    pet = storedPet;
    skin = storedSkin;
  }
  const int pets = static_cast<int>(skinCounts.size());
  if (pet < 0 || pet >= pets) {
    choice.resetPet = true;
    return choice;
  }
  choice.pet = pet;
  // A pet without skins always lands here and still gets skin 0, so callers must check for an
  // empty list before indexing.
  if (skin < 0 || skin >= skinCounts[static_cast<std::size_t>(pet)]) {
    choice.resetSkin = true;
    skin = 0;
  }
  choice.skin = skin;
  return choice;
}

std::string normalAnimation(const std::string& current, int draw) {
  if (current == "xiuxian1" || current == "xiuxian2") return "daiji";
  if (draw <= 1) return "daiji";
  if (draw <= 5) return "xiuxian1";
  return "xiuxian2";
}

DOG_STATE stateAfterCompletion(DOG_STATE state) {
  switch (state) {
    case DOG_STATE::Victory:
    case DOG_STATE::VictoryLoop:
      return DOG_STATE::VictoryLoop;
    default:
      return DOG_STATE::Normal;
  }
}

int backgroundIndex(int storedPet, const std::vector<int>& petBackgrounds, int backgroundCount, int playLevel) {
  if (backgroundCount <= 0) return -1;
  const int pets = static_cast<int>(petBackgrounds.size());
  const int pet = storedPet >= 0 && storedPet < pets ? storedPet : 0;
  const int own = pet < pets ? petBackgrounds[static_cast<std::size_t>(pet)] : -1;
  if (own != -1 && own >= 0 && own < backgroundCount) return own;
  // Level 7 with 3 backgrounds gives 1. The C++ remainder keeps the sign, so level -1 gives -1,
  // which is shifted to 2.
  const int index = playLevel % backgroundCount;
  return index < 0 ? index + backgroundCount : index;
}

}  // namespace screens
