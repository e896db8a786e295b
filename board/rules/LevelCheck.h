#pragma once

#include <functional>
#include <optional>
#include <string>

class LevelDB;
class elimateGridInfo;

// Whether a level record can be played to an end, checked before the level starts. A level that passes has
// a positive, bounded number of moves (so it is lost at the latest when they run out), goals and map keys
// that the element catalogue knows, exactly 81 map cells, and a drop table that gives at least three colours,
// none more than half of the time, with weights that add up inside the int range (so a cascade ends). Texts are read as
// in the level record: an empty number text is 0, and empty drop items and map keys are allowed.
namespace board {

inline constexpr int kMaxLevelMoves = 999;
inline constexpr int kMaxGoalCount = 9999;

// A catalogue row by element id, or null; must not log (the check asks for ids that may be missing).
using CatalogueLookup = std::function<const elimateGridInfo*(int id)>;

struct LevelFault {
  std::string field;  // the record member, or "element catalogue"
  std::string fault;  // what is wrong with it, quoting the value
};

// The first fault that keeps the level from being played, or nothing.
std::optional<LevelFault> checkLevel(const LevelDB& level, const CatalogueLookup& catalogue);

// The one line a refused level start logs, naming the level file (its asset id), the field and the fault.
std::string levelRefusalLine(const std::string& levelFile, const LevelFault& fault);

}  // namespace board
