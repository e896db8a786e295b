/*
 * Plays the HUD's part for the board: goal counts, the progress bar and the moves counter. A
 * collected piece goes from its goal event to onCollect, then after a delay to moveFinish, whose
 * refreshGameGoalNum event brings it to onGoalCollected. awake must have registered that listener
 * before a flight lands, or the goal is not counted down. onCollect raises the board's flight
 * counter and moveFinish lowers it again.
 */
#include "tests/board/support/HudDouble.h"

#include "board/GameControll.h"
#include "board/rules/StarProgress.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "core/schedule/DelayFunction.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Random.h"
#include "tests/board/support/EventTrace.h"

namespace boardtest {
namespace {

// Owner and key name the loop, so a delegate with an empty function can be used to remove it.
DelayFunction::VoidDelegate hudLoop(HudDouble& hud, const char* key, std::function<void()> fn) {
  return DelayFunction::VoidDelegate::keyed(&hud, key, std::move(fn));
}

}  // namespace

void HudDouble::awake() {
  DispathMethod::registerEvent(std::string(GameEvents::refreshGameGoalNum),
                               DispathMethod::MethodDelgate::keyed(this, "refreshGameGoalNum", [this](std::any id) {
                                 if (const int* goalId = std::any_cast<int>(&id)) onGoalCollected(*goalId);
                               }));
}

void HudDouble::onDestroy() {
  clearnGoalParent();
  DispathMethod::removeEvent(std::string(GameEvents::refreshGameGoalNum),
                             DispathMethod::MethodDelgate::keyed(this, "refreshGameGoalNum", {}));
}

void HudDouble::setMoveText(int moves, bool animate) {
  targetMoves = moves;
  DelayFunction::VoidDelegate loop = hudLoop(*this, "moves", [this] { stepMoves(); });
  // Dropping the earlier loop first lets a new call replace a count that is still running.
  DelayFunction::Static_RemoveRunFunctionLoop(loop);
  if (!animate) {
    shownMoves = moves;
    return;
  }
  DelayFunction::Static_RunFunctionLoop(loop, &object(), 0.4f, 0);
}

void HudDouble::stepMoves() {
  // From 20 to 23 the loop shows 21, 22 and 23; the next run finds both numbers equal and removes
  // the loop without a sound.
  if (shownMoves == targetMoves) {
    DelayFunction::Static_RemoveRunFunctionLoop(hudLoop(*this, "moves", {}));
    return;
  }
  shownMoves += shownMoves < targetMoves ? 1 : -1;
  UserUtility::Instance()->PlaySound("StepAdd");
}

void HudDouble::updateProgress(float value) {
  progressTarget = value;
  fill = value;
}

void HudDouble::setProgressWithAnim(float target, std::function<void(float)> onFill) {
  progressTarget = target;
  onFill_ = std::move(onFill);
  DelayFunction::VoidDelegate loop = hudLoop(*this, "progress", [this] { stepProgress(); });
  // A running loop reads the target and callback from the fields, so a second call only replaces
  // those.
  if (!DelayFunction::Static_IsRunFunctionLoopUpdate(loop))
    DelayFunction::Static_RunFunctionLoopUpdate(loop, &object(), -1);
}

void HudDouble::stepProgress() {
  // The bar only rises here: a target at or below the fill leaves it alone and drops the callback.
  if (progressTarget > fill) {
    fill = board::nextProgressFill(fill, progressTarget);
    if (onFill_) onFill_(fill);
  } else {
    onFill_ = nullptr;
  }
}

void HudDouble::initGoalItem(const std::string& key, int count, int) {
  if (key.empty() || key == "0") return;
  Goal goal;
  // Only the part before a dot is the id, so "74.2" gives 74; without a dot the whole key is used.
  goal.goalId = CommonFunction::ConvertInt(key.substr(0, key.find('.')));
  // goalNum falls when a flight lands and tempGoalNum when checkCollect reserves a piece; totalNum
  // keeps the starting count.
  goal.goalNum = goal.tempGoalNum = goal.totalNum = count;
  goals.push_back(goal);
  // The listener keeps an index because a pointer into goals could dangle when the vector grows.
  std::size_t entry = goals.size() - 1;
  std::string command = GameEvents::goalItemEventGoalFor(goal.goalId);
  goalCommands_.push_back(command);
  DispathMethod::registerEvent(
      command, GameEvents::listener(GameEvents::goalItemEventGoal, goal.goalId, this, "goal" + std::to_string(entry),
                                    [this, entry](const engine::Vec3&) { onCollect(entry); }));
}

void HudDouble::clearnGoalParent() {
  // goalCommands_ runs parallel to goals, so the index rebuilds the key each listener was
  // registered under.
  for (std::size_t entry = 0; entry < goalCommands_.size(); ++entry)
    DispathMethod::removeEvent(goalCommands_[entry],
                               DispathMethod::MethodDelgate::keyed(this, "goal" + std::to_string(entry), {}));
  goalCommands_.clear();
  goals.clear();
}

bool HudDouble::checkAllGoalComplete() const {
  for (const Goal& goal : goals)
    if (!goal.isComplete) return false;
  // An empty goal list counts as complete.
  return true;
}

bool HudDouble::checkCollect(int goalId, bool numUpdate) {
  for (Goal& goal : goals) {
    if (goal.isComplete || goal.goalId != goalId || goal.tempGoalNum <= 0) continue;
    // With a count of 2, two reserving calls succeed and a third returns false, even if both
    // pieces are still flying. Without numUpdate the call only asks.
    if (numUpdate) --goal.tempGoalNum;
    return true;
  }
  return false;
}

std::vector<PanelGame::GoalItem> HudDouble::goalItemList() const {
  std::vector<GoalItem> items;
  for (const Goal& goal : goals) items.push_back({goal.goalId, goal.isComplete, goal.tempGoalNum});
  return items;
}

void HudDouble::onCollect(std::size_t entry) {
  if (entry >= goals.size()) return;
  int goalId = goals[entry].goalId;
  GameControll::GameCollectTarge(1);
  // The result is unused, but the draw moves the shared random sequence on; without it, later
  // draws of a seeded run would shift.
  engine::random::range(170, 190);  // the flight's turning radius, drawn as the HUD draws it
  if (trace) trace->add("collect " + std::to_string(goalId));
  // The flight carries the goal id, not the entry, so its landing looks the goal up afresh.
  DelayFunction::Static_RunFunctionForSeconds(
      DelayFunction::VoidDelegate::keyed(this, "flight", [this, goalId] { moveFinish(goalId); }), &object(),
      collectFlightSeconds);
}

void HudDouble::moveFinish(int goalId) {
  GameControll::GameCollectTarge(-1);
  DispathMethod::dispathEvent(GameEvents::refreshGameGoalNum, goalId);
}

void HudDouble::onGoalCollected(int goalId) {
  for (Goal& goal : goals) {
    if (goal.isComplete || goal.goalId != goalId) continue;
    if (goal.goalNum <= 0) return;
    --goal.goalNum;
    if (goal.goalNum > 0) {
      UserUtility::Instance()->PlaySound("SoundCollect");
    } else {
      UserUtility::Instance()->PlaySound("SoundCollectionComplete");
      goal.isComplete = true;
    }
    // One landing counts off one entry, even if several open goals share the id.
    return;
  }
}

}  // namespace boardtest
