/*
 * Gives the board a HUD and a booster drawer at all times: the installed ones, or null objects
 * that ignore commands and return fixed values. The two are installed separately, so one can be
 * real while the other is still null. A single Board reset hook drops both.
 */
#include "board/ports/PanelGame.h"
#include "platform/engine/Reset.h"

namespace {

class NullPanelGame final : public PanelGame {
 public:
  void setLevelText(int) override {}
  void setScoreText(int) override {}
  void setMoveText(int, bool) override {}
  int moveText() const override { return 0; }
  void updateStarShow(int) override {}
  void updateProgress(float) override {}
  // The callback is dropped without a call, so a caller must not depend on receiving a fill value.
  void setProgressWithAnim(float, std::function<void(float)>) override {}
  void initGoalItem(const std::string&, int, int) override {}
  void clearnGoalParent() override {}
  bool checkAllGoalComplete() const override { return true; }
  // False means that no piece was claimed, even when numUpdate is true.
  bool checkCollect(int, bool) override { return false; }
  std::vector<GoalItem> goalItemList() const override { return {}; }
  engine::Vec3 geMovePostion() const override { return {}; }
  engine::Vec3 getGoalPostion() const override { return {}; }
  engine::Vec3 getItemPostion(int) const override { return {}; }
  void setPauseBtnClick(bool) override {}
  void refreshJump(bool) override {}
  void refreshFinger(bool) override {}
  void refreshFinger(bool, bool, engine::Vec3, float, float) override {}
};

class NullPanelItem final : public PanelItem {
 public:
  void init(int) override {}
  void doMove(bool) override {}
};

PanelGame*& installedHud() {
  static PanelGame* hud = nullptr;
  return hud;
}

PanelItem*& installedDrawer() {
  static PanelItem* drawer = nullptr;
  return drawer;
}

// Only the pointers are cleared; the panels themselves are not deleted.
const engine::ResetHook resetPanels{"board.PanelGame", engine::ResetLayer::Board, [] {
                                      installedHud() = nullptr;
                                      installedDrawer() = nullptr;
                                    }};

}  // namespace

PanelGame& PanelGame::instance() {
  static NullPanelGame none;
  // The pointer is read on each call, so a reference kept by a caller does not follow a later
  // install or reset.
  return installedHud() ? *installedHud() : none;
}

void PanelGame::install(PanelGame* hud) {
  installedHud() = hud;
}

PanelItem& PanelItem::instance() {
  static NullPanelItem none;
  return installedDrawer() ? *installedDrawer() : none;
}

void PanelItem::install(PanelItem* drawer) {
  installedDrawer() = drawer;
}
