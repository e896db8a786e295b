#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

// What the board asks of the in-level HUD. The screens implement it and install theirs; until then a null
// HUD stands in: it shows nothing, has no goals (so they all count as complete) and reads 0 moves.
class PanelGame {
 public:
  // One goal entry of the goal bar, as the board reads it.
  struct GoalItem {
    int goalId = 0;  // element id of the goal
    bool isComplete = false;
    int tempGoalNum = 0;  // pieces not yet claimed by the board
  };

  virtual ~PanelGame() = default;

  // The installed HUD, or the null one; never nullptr.
  static PanelGame& instance();
  // nullptr goes back to the null HUD.
  static void install(PanelGame* hud);

  virtual void setLevelText(int level) = 0;
  virtual void setScoreText(int score) = 0;
  // Without animation the counter shows the moves at once; with it, it counts one step per 0.4 s.
  virtual void setMoveText(int moves, bool animate) = 0;
  // The moves counter's text read as an integer.
  virtual int moveText() const = 0;
  virtual void updateStarShow(int stars) = 0;
  // Sets the bar's target and fill at once.
  virtual void updateProgress(float fill) = 0;
  // Sets the bar's target; the bar eases its fill toward it and tells onFill every new fill.
  virtual void setProgressWithAnim(float target, std::function<void(float)> onFill) = 0;

  virtual void initGoalItem(const std::string& key, int count, int index) = 0;
  virtual void clearnGoalParent() = 0;
  virtual bool checkAllGoalComplete() const = 0;
  // The first open entry of that goal with pieces still pending; with numUpdate it claims one of them.
  virtual bool checkCollect(int goalId, bool numUpdate) = 0;
  virtual std::vector<GoalItem> goalItemList() const = 0;

  virtual engine::Vec3 geMovePostion() const = 0;
  virtual engine::Vec3 getGoalPostion() const = 0;
  virtual engine::Vec3 getItemPostion(int index) const = 0;

  virtual void setPauseBtnClick(bool enabled) = 0;
  virtual void refreshJump(bool show) = 0;
  virtual void refreshFinger(bool show) = 0;
  virtual void refreshFinger(bool show, bool isDirUpOrDown, engine::Vec3 startPos, float girdWith, float time) = 0;
};

// The booster description drawer.
class PanelItem {
 public:
  virtual ~PanelItem() = default;
  static PanelItem& instance();
  static void install(PanelItem* drawer);

  virtual void init(int itemType) = 0;
  // True slides the drawer away, false into view.
  virtual void doMove(bool away) = 0;
};
