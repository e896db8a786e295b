// GameControll: the fire special's targets and its butterfly flights.
#include <cmath>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/rules/FireTargets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/MotionComponents.h"

using board::Cell;

namespace {

// Sends butterflies from a fire special to target cells and applies the special's kind where they
// land. tianXiaoSkill builds one target map, picks a cell from it per flight, marks the piece
// there and takes a unit of the boom counter. createTianXiaoAni flies the butterfly and then calls
// the landing, which gives the unit back, runs the line, boom or plain clear and plays the burst.
// A flight without a usable target goes to a random tiled cell and just bursts.
constexpr float kFlightTime = 1.2f;

// Colour id 3 gives "block_3_Fly".
std::string butterflySkin(int colourId) {
  return "block_" + std::to_string(colourId) + "_Fly";
}

}  // namespace

void GameControll::tianXiaoSkill(Cell cell, SKILL_TYPE kind, int /*eType*/, bool playSound, bool /*elimatePanbian*/,
                                 const std::string& sGridName) {
  // These defaults stand if the start cell is empty: the flights still go out, with colour 0 and
  // no meadow.
  int colourId = 0;
  bool createNeadow = false;
  std::string objName;
  if (gridControll* start = getMapGridData(cell, GRID_CENTER)) {
    colourId = start->info().m_Id;
    createNeadow = start->isMEADOW();
    if (!sGridName.empty()) start->info().goal_objName = sGridName;
    objName = start->info().goal_objName;
  }
  board::TargetMap targets = getTianXiaoTarget();

  for (int flight = 0; flight < board::fireFlightCount(kind); ++flight) {
    const Cell target = getTianxiaoTargetPosByDic(targets);
    gridControll* piece = isPosCrossBorder(target) ? nullptr : getMapGridData(target, GRID_CENTER);
    if (piece && piece->isNormal()) {
      piece->info().willBeClearn = true;
      GameBoomCount(1);
      // Captures the cell, not the piece, and looks it up again, since 1.2 s later another piece
      // or none may stand there. With none, the effect is skipped but the sound and burst still
      // play.
      auto land = [this, target, kind, playSound, createNeadow, colourId] {
        GameBoomCount(-1);
        gridControll* hit = getMapGridData(target, GRID_CENTER);
        switch (kind) {
          case SKILL_VLINE:
            playEffectSound("sound_skill4_2");
            if (hit) {
              hit->info().willBeClearn = false;
              vLine(target, target, ELIMATE_VLINE, true, true, true, createNeadow);
            }
            break;
          case SKILL_HLINE:
            playEffectSound("sound_skill4_2");
            if (hit) {
              if (createNeadow) createMEADOW(target);
              hit->info().willBeClearn = false;
              hLine(target, target, ELIMATE_HLINE, true, true, true, createNeadow);
            }
            break;
          case SKILL_BOOM:
            playEffectSound("sound_skillT_2");
            if (hit) {
              hit->info().willBeClearn = false;
              checkSkillCollect(ID_SKIL_LBALL2, target);
              playBoomAni(hit, false, ELIMATE_BOOM, createNeadow);
            }
            break;
          // Other kinds clear just the target piece, after laying the meadow if the fire stood on
          // one.
          default:
            if (hit) {
              if (createNeadow) createMEADOW(target);
              hit->clearnSelfObj(ELIAATE_FIRE_TARGET, 0, 0);
            }
            break;
        }
        if (playSound) playEffectSound("sound_skillT_2");
        playFlyAniBoom(colourId, target);
      };
      createTianXiaoAni(objName, cell, target, land, colourId);
      continue;
    }
    // No target left (or it stopped being normal): the flight only bursts on a random tiled cell.
    const Cell fallback = getNotNullGridPos();
    if (isPosCrossBorder(fallback)) {
      // A board without any tile: nowhere to fly, only the burst plays where the fire was.
      playFlyAniBoom(colourId, cell);
      continue;
    }
    // This flight takes a unit too, given back by burst, although it clears nothing.
    GameBoomCount(1);
    auto burst = [this, fallback, playSound, colourId] {
      GameBoomCount(-1);
      if (playSound) playEffectSound("sound_skillT_2");
      playFlyAniBoom(colourId, fallback);
    };
    createTianXiaoAni(objName, cell, fallback, burst, colourId);
  }
}

board::TargetMap GameControll::getTianXiaoTarget() const {
  return board::getTianXiaoTarget(model_, openGoals());
}

Cell GameControll::getCollectDownPos(Cell cell) const {
  return board::getCollectDownPos(model_, cell);
}

// The map is passed by reference, so a pick can change what the next flight of the same skill
// chooses from.
Cell GameControll::getTianxiaoTargetPosByDic(board::TargetMap& map) {
  return board::getTianxiaoTargetPosByDic(map, boardRandom());
}

Cell GameControll::getNotNullGridPos() {
  return board::getNotNullGridPos(model_, boardRandom());
}

void GameControll::createTianXiaoAni(const std::string& /*objName*/, Cell start, Cell end, std::function<void()> onLand,
                                     int colourId) {
  const engine::Vec3 from = worldOf(start);
  const engine::Vec3 to = worldOf(end);
  engine::SceneObject* butterfly = takeEffect("ButterflySpine", from);
  // With no butterfly to fly, the landing runs at once; skipping it would leave the boom counter
  // raised and the target marked.
  if (!butterfly) {
    if (onLand) onLand();
    return;
  }
  if (auto* skeleton = butterfly->getComponent<motion::SkeletonComponent>()) {
    skeleton->player().setSkin(butterflySkin(colourId));
    skeleton->play("fei", true);
  }
  updateRotateToMovepoint(*butterfly, from, to);
  engine::Handle<engine::SceneObject> handle = butterfly;
  // The butterfly may outlive the board (it belongs to the effect pools): the landing needs both.
  engine::Handle<GameControll> self = this;
  motion::Motion& flight = motion::play(motion::move(*butterfly, to, kFlightTime)).onComplete([self, handle, onLand] {
    GameControll* game = self.get();
    if (!game) return;
    // Returned before the landing runs, since playFlyAniBoom asks for the same effect name and can
    // then reuse it.
    game->returnEffect("ButterflySpine", handle.get());
    if (onLand) onLand();
  });
  trackLevelTween(flight.handle());
}

// Converts the direction to degrees, and the 90 taken off makes rotation 0 point up: a flight
// straight up gives 90 - 90 = 0, one to the right 0 - 90 = -90.
void GameControll::updateRotateToMovepoint(engine::SceneObject& object, engine::Vec3 from, engine::Vec3 to) {
  object.transform().setRotation(std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 90.0f);
}

// The burst is the butterfly effect playing another animation, so it needs the colour skin as
// well.
void GameControll::playFlyAniBoom(int colourId, Cell cell) {
  engine::SceneObject* burst = playPoolEffect("ButterflySpine", "zhakai", worldOf(cell));
  if (burst)
    if (auto* skeleton = burst->getComponent<motion::SkeletonComponent>())
      skeleton->player().setSkin(butterflySkin(colourId));
}
