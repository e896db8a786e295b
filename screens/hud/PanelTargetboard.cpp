/*
 * Shows the running level's goals on a board that crosses the screen from bottom to top. initGoal
 * turns the board's buttons off, creates the entries, parks the panel and starts doMove. The last
 * step of the slide turns the buttons on again and destroys the panel, so moveTran has to be set
 * before initGoal is called.
 */
#include "screens/hud/PanelTargetboard.h"

#include "board/GameControll.h"
#include "core/data/UserUtility.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/Screen.h"
#include "screens/hud/HudRules.h"
#include "screens/hud/PanelGame.h"
#include "screens/hud/goalItem.h"

namespace screens {

void PanelTargetboard::initGoal() {
  GameControll* board = GameControll::instance();
  if (board) board->setButtonClick(false);
  if (board && board->_levelBean)
    for (const hud::GoalText& goal : hud::parseGoalList(board->_levelBean->LevelDB.ConditionTarget()))
      createGoalItem(goal.key, goal.count);
  // Rest position is y 0, so a height of 1920 starts the panel at -1920 and the slide ends at
  // +1920.
  if (moveTran) moveTran->transform().setLocalPosition({0, -static_cast<float>(ui::screenSize().height), 0});
  doMove();
}

void PanelTargetboard::createGoalItem(const std::string& key, int count) {
  // An empty key or "0" stands for no goal and gets no entry.
  if (key.empty() || key == "0") return;
  const int id = hud::goalElementId(key);
  // The HUD's remaining count replaces the configured one: a goal of 20 with 5 already collected
  // shows 15.
  if (PanelGame* hud = PanelGame::m_instance.get())
    for (goalItem* entry : hud->goals())
      if (entry->goalId == id) count = entry->goalNum;
  engine::SceneObject* made = engine::instantiate(kGoalItemTemplate, parentTran.get());
  goalItem* entry = made ? made->getComponent<goalItem>() : nullptr;
  if (!entry) return;
  entry->initByKey(key, count, GoalItemKind::Fail, -1);
  made->transform().setLocalScale({1.3f, 1.3f, 1.3f});
}

void PanelTargetboard::doMove() {
  // The time is part of the key, which gives the two delayed calls different keys.
  for (float at : {0.4f, 2.1f})
    DelayFunction::Static_RunFunctionForSeconds(
        DelayFunction::VoidDelegate::keyed(this, "sound" + std::to_string(at),
                                           [] { UserUtility::Instance()->PlaySound("sound_targetboard"); }),
        &object(), at);
  engine::SceneObject* moving = moveTran.get();
  if (!moving) return;
  const float height = static_cast<float>(ui::screenSize().height);
  // With the default times the panel is centred at 0.2 s, dips to -10 by 0.3, waits until 1.3,
  // dips to -50 by 1.6 and leaves at 2.1.
  auto slide = std::make_unique<motion::Sequence>();
  slide->append(motion::moveLocalY(*moving, 0, moveCenterTime));
  slide->append(motion::moveLocalY(*moving, -10, 0.1));
  slide->appendInterval(centerWaitTime);
  slide->append(motion::moveLocalY(*moving, -50, 0.3));
  slide->append(motion::moveLocalY(*moving, height, centerToTopTime));
  // The callback runs later, so it holds a handle and checks it instead of using a raw this.
  engine::Handle<PanelTargetboard> self = this;
  slide->appendCallback([self] {
    PanelTargetboard* panel = self.get();
    if (!panel) return;
    if (GameControll* board = GameControll::instance()) {
      board->setButtonClick(true);
      board->isShowGUIde();
    }
    engine::destroy(panel->object());
  });
  motion::bindTo(*slide, object());
  motion::play(std::move(slide));
}

}  // namespace screens
