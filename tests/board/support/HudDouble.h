#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/ports/PanelGame.h"
#include "platform/engine/Component.h"

namespace boardtest {

class EventTrace;

// The in-level HUD as the board sees it, with the HUD's own logic where the board's result depends on it:
// goal entries that count a collected piece off when its flight lands (and hold the board's flight counter
// meanwhile), the progress bar that eases a hundredth of the gap per frame and reports each fill, and the
// moves counter that counts one step per 0.4 s when animated. Its loops run on the scheduler, owned by its
// own object, as the HUD's do.
class HudDouble final : public engine::Component, public PanelGame {
 public:
  struct Goal {
    int goalId = 0;
    int goalNum = 0;
    int tempGoalNum = 0;
    int totalNum = 0;
    bool isComplete = false;
  };

  // How long a collected piece flies to its entry.
  float collectFlightSeconds = 0.5f;
  EventTrace* trace = nullptr;

  void awake() override;
  void onDestroy() override;

  void setLevelText(int level) override { levelText = "LV." + std::to_string(level); }
  void setScoreText(int score) override { scoreText = std::to_string(score); }
  void setMoveText(int moves, bool animate) override;
  int moveText() const override { return shownMoves; }
  void updateStarShow(int stars) override { shownStars = stars; }
  void updateProgress(float fill) override;
  void setProgressWithAnim(float target, std::function<void(float)> onFill) override;

  void initGoalItem(const std::string& key, int count, int index) override;
  void clearnGoalParent() override;
  bool checkAllGoalComplete() const override;
  bool checkCollect(int goalId, bool numUpdate) override;
  std::vector<GoalItem> goalItemList() const override;

  engine::Vec3 geMovePostion() const override { return movesCounterPosition; }
  engine::Vec3 getGoalPostion() const override { return {360, 1180, 0}; }
  engine::Vec3 getItemPostion(int index) const override { return {120.0f * (index < 1 ? 1 : index), 80, 0}; }

  void setPauseBtnClick(bool enabled) override { pauseEnabled = enabled; }
  void refreshJump(bool show) override { jumpShown = show; }
  void refreshFinger(bool show) override { fingerShown = show; }
  void refreshFinger(bool show, bool, engine::Vec3, float, float) override { fingerShown = show; }

  std::vector<Goal> goals;
  std::string levelText;
  std::string scoreText;
  int shownMoves = 0;
  int targetMoves = 0;
  int shownStars = 0;
  float fill = 0;
  float progressTarget = 0;
  bool pauseEnabled = true;
  bool jumpShown = false;
  bool fingerShown = false;
  engine::Vec3 movesCounterPosition{600, 1200, 0};

 private:
  void onCollect(std::size_t entry);
  void moveFinish(int goalId);
  void onGoalCollected(int goalId);
  void stepMoves();
  void stepProgress();

  std::function<void(float)> onFill_;
  std::vector<std::string> goalCommands_;
};

}  // namespace boardtest
