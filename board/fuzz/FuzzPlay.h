#pragma once

#include <map>
#include <string>

// Plays play level 1 (level file 900, a copy of shipped level 1) headless with the automatic player, on the
// shipped board assets with `replaced` served in their place. A level the start refuses ends the run at once.
// An accepted level must be decided (won or lost) or settle: when one move sets off a cascade of more match
// groups than any level makes, or (with maxBusyFrames > 0) the board stays busy longer than that outside the
// win settlement, the run aborts, which the fuzzer reports as a finding.
namespace boardfuzz {

void playLevel(const std::map<std::string, std::string>& replaced, long maxBusyFrames);

}  // namespace boardfuzz
