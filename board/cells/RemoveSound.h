#pragma once

#include <string>

// The sound an occupant plays when it is removed or hit: the one entry of its ";"-list, or with several the
// entry for the hit points left (none when they fall outside the list). A combo sound "remove_0" to
// "remove_6" rises with the combo: "remove_" + (min(combo, 6) - 1), kept within 0..6.
std::string removeSoundFor(const std::string& soundEffect, int mBlood, int comboNum);
