#pragma once

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"
#include "board/rules/SpecialArea.h"

// What a swap of two specials (or a rainbow with any piece) does, and the pieces each combination takes.
// first is the piece the player dragged, second the one it was swapped with; combinations centre on
// first's cell.
namespace board {

enum class PairEffect {
  None,
  PlainWithSpecial,   // the plain piece's matches resolve and the special fires
  RainbowWithColour,  // the rainbow takes every piece of the plain piece's colour
  LineLine,
  LineBomb,
  BombBomb,
  TwoRainbows,
  RainbowWithSpecial,  // every piece of the partner's colour becomes the partner's kind
  FireCarrying,        // the fire flies and lands the partner's effect (three flights for two fires)
};

// Dispatch on the current kinds of both pieces; kinds 5..8 or negative do nothing.
PairEffect pairEffect(SKILL_TYPE first, SKILL_TYPE second);

// Line + line, line + bomb and bomb + bomb take their pieces through the game controller's vLine, hLine
// and boomElimate (columnArea, rowArea and blastArea of SpecialArea.h), list by list: a list marked for
// clearing hides its pieces from the lists taken after it.

// Two rainbows: every normal piece of the board, x outer and y inner, with its ring around the cell as
// distance (a diagonal cell comes one ring later), and the farthest Chebyshev distance, which sets the
// total clearing time.
struct RingArea {
  AreaList pieces;
  int farthest = 0;
};
RingArea doubleRainbowArea(const BoardModel& model, Cell first);

// Rainbow + line, bomb or fire: every centre piece of the partner's colour whatever its state, each column
// from the bottom up (x outer), to be turned into the partner's kind.
std::vector<OccupantState*> rainbowSpecialPieces(const BoardModel& model, int elementId);

// When the i-th turned piece fires after its stroke arrives (seconds, strokeStep = rainBoomJiangeTime), and
// whether it makes a clearing sound: bombs are spread further apart and every other one sounds.
struct TurnedFire {
  float delay = 0;
  bool sound = false;
};
TurnedFire rainbowSpecialFire(SKILL_TYPE kind, int index, float strokeStep);

// The line kind a turned piece becomes: vertical or horizontal, drawn evenly.
SKILL_TYPE drawLineKind(BoardRandom& random);

}  // namespace board
