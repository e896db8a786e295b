#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ports/PanelGame.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/motion/Motion.h"

struct EventParam;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace screens {

class goalItem;

// True when developer-only triggers act: a developer build, or the configuration's debug switch on.
bool developerTriggersAllowed();

// The in-level HUD around the board: level, moves, score, stars and the progress fill, the goal bar, the
// pause button, the hint finger, the settlement skip button and the side buttons of the reward features. One
// per run, a scene object of the game scene, reached through m_instance; the board drives it through the port
// it implements. Its handlers are registered at creation (so the SDK's sounds play from the title on) and
// removed when it goes; its start sequence runs the first time it is shown.
class PanelGame final : public engine::Component, public ::PanelGame {
 public:
  static engine::Handle<PanelGame> m_instance;

  engine::Handle<ui::Text> moveTextLabel;  // moveText (the name is the port's reading of it)
  engine::Handle<ui::Text> levelText;
  engine::Handle<ui::Text> scoreText;
  engine::Handle<engine::SceneObject> goalParent;
  engine::Handle<engine::SceneObject> MoveTran;
  std::vector<engine::Handle<goalItem>> goalItemEntries;  // goalItemList, in goal order
  std::vector<engine::Handle<engine::SceneObject>> starObj;
  engine::Handle<ui::Image> progressImg;
  std::vector<engine::Handle<engine::SceneObject>> propObj;  // the booster buttons, in booster order
  engine::Handle<ui::Button> pauseBtn;
  engine::Handle<engine::SceneObject> topObj;
  engine::Handle<engine::SceneObject> redBagParent;
  std::vector<engine::Handle<engine::SceneObject>> redBagBtnList;  // the side buttons, positions 0 to 4
  engine::Handle<engine::SceneObject> skillParent;
  engine::Handle<engine::SceneObject> m_finger;
  engine::Handle<engine::SceneObject> m_jumpButton;
  engine::Handle<ui::Text> m_scoreText;
  engine::Handle<engine::SceneObject> m_settingRedPoint;
  float scoreProgress = 0;
  std::function<void(float)> scoreProgressCallback;
  motion::TweenHandle jumpSequence;
  motion::TweenHandle tipSequence;
  int targetMoveSetp = 0;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The board's port.
  void setLevelText(int level) override;
  void setScoreText(int score) override;
  void setMoveText(int moves, bool animate) override;
  int moveText() const override;
  void updateStarShow(int stars) override;
  void updateProgress(float fill) override;
  void setProgressWithAnim(float target, std::function<void(float)> onFill) override;
  void initGoalItem(const std::string& key, int count, int index) override;
  void clearnGoalParent() override;
  bool checkAllGoalComplete() const override;
  bool checkCollect(int goalId, bool numUpdate) override;
  std::vector<GoalItem> goalItemList() const override;
  engine::Vec3 geMovePostion() const override;
  engine::Vec3 getGoalPostion() const override;
  engine::Vec3 getItemPostion(int index) const override;
  void setPauseBtnClick(bool enabled) override;
  void refreshJump(bool show) override;
  void refreshFinger(bool show) override;
  void refreshFinger(bool show, bool isDirUpOrDown, engine::Vec3 startPos, float girdWith, float time) override;

  // The live goal entries, for the intro panel, the dialogs and the goal board.
  std::vector<goalItem*> goals() const;

  // Button actions.
  void OnPauseClick();
  void onBtnScore();
  void onBtnJump();
  void onBtnSign();
  void onBtnZhuanPan();
  void onBtnMiaoSha();
  void onBtnShouTu();
  void onBtnQiangTi();
  void onBtnJingXi();

  // Event handlers.
  void refreshGameGoalNum(int goalId);
  void onRewardsToGame(const EventParam* param);
  void onLevelStart(const EventParam* param);
  void onJumpLevel(const EventParam* param);
  void onSetLevel(const EventParam* param);
  void onPlaySound(const EventParam* param);

  // The start sequence's parts.
  void refreshBtn();
  void checkScoreModel();

 private:
  void stepMoves();
  void stepProgress();
  void setFill(float fill);
  // Reports the side button's id; false (nothing more to do) when the level is over.
  bool sideButtonPressed(const char* reportId);
};

// The booster description drawer: one description per booster type, slid into view while a booster is armed.
class PanelItem final : public engine::Component, public ::PanelItem {
 public:
  struct itemTextEntity {
    int itemType = 0;
    engine::Handle<engine::SceneObject> desctext;
  };
  std::vector<itemTextEntity> listDisc;
  float yPianyi = -500;

  void awake() override;
  void onDestroy() override;

  void init(int itemType) override;
  void doMove(bool away) override;
  // The close button: the drawer leaves and the booster is disarmed.
  void closeBtnVoid();
};

}  // namespace screens
