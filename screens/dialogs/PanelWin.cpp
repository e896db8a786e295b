/*
 * Presents a won level and pays its gold. start fills the labels, draws the reward and begins the
 * star sequence, which keeps the buttons disabled until the last earned star is due. Leaving with
 * payment runs through closeSelf, the wallet credit and leave, while replayGame skips the payment.
 * btnClick is the shared lock that keeps these exits from running twice, and isWatchVideo covers
 * the time a reward video is pending.
 */
#include "screens/dialogs/PanelWin.h"

#include "board/GameControll.h"
#include "board/rules/BoosterRules.h"
#include "core/data/UserUtility.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "screens/anim/MyAnimation.h"
#include "screens/audio/AudioControl.h"
#include "screens/dialogs/DialogRules.h"
#include "sdk/CommFun.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"
#include "sdk/lang/ELanguageSets.h"
#include "sdk/ports/Ports.h"
#include "sdk/time/vp_Timer.h"
#include "sdk/ui/UIMgr.h"

namespace screens {

// Stars are counted from 0 in code and from 1 in the clip names: index 0 gives
// "guoguanxingxing_donghua1_ani".
std::string starClipName(int index) {
  return "guoguanxingxing_donghua" + std::to_string(index + 1) + "_ani";
}

void PanelWin::start() {
  AudioControl::PlayAudioDic("Win", false);
  GameControll* game = GameControll::instance();
  if (game) game->setUserSkill(false, board::ITEM_NONE);
  const int level = game ? game->mPlayLevelId : 0;
  const int score = game ? game->score : 0;
  EventMgr::ins().send(EVENT_KEY::LANGUAGE_UPDATE, EventParam{ELang_Pombra1::WIN_TITLE, std::to_string(level), {}});
  if (ui::Text* label = levelScore.get()) label->setText(std::to_string(score));
  EventMgr::ins().send(EVENT_KEY::LANGUAGE_UPDATE, EventParam{ELang_Pombra1::WIN_SCORE, std::to_string(score), {}});
  if (engine::SceneObject* doubleButton = btnDouble.get())
    doubleButton->setActive(SDKData::Instance().IsOpenDoubleReward());
  // Shown when the double-reward button is not visible. It tests activeInHierarchy after that
  // button has been set, so a missing button or a hidden parent also brings up restart.
  if (engine::SceneObject* restart = btnRestart.get())
    restart->setActive(!(btnDouble && btnDouble->activeInHierarchy()));
  UserUtility::Instance()->CostScore(score);
  playStarAni();
  // Drawn once and kept, so the amount paid later is based on the one shown. A draw of 150 shows
  // "+150" and "+300" for the doubled reward.
  goldNum = Tools::rangeInt(100, 200);
  CommFun::SetLabel(scoreAdd.get(), "+" + std::to_string(goldNum));
  CommFun::SetLabel(scoreAdd2.get(), "+" + std::to_string(2 * goldNum));
}

void PanelWin::playStarAni() {
  setBtnEnable(false);
  GameControll* game = GameControll::instance();
  const int stars = game ? game->gameStar : 0;
  const engine::Handle<engine::SceneObject> owner(&object());
  for (std::size_t i = 0; i < starList.size(); ++i) {
    if (engine::SceneObject* star = starList[i].get()) star->setActive(false);
    // Stars beyond the earned number have just been hidden and get no callback.
    if (static_cast<int>(i) >= stars) continue;
    const int index = static_cast<int>(i);
    DelayFunction::Static_RunFunctionForSeconds(
        engine::Callback<>::keyed(this, "PanelWin.star" + std::to_string(index), [this, index] { showStar(index); }),
        owner, 0.3f * static_cast<float>(index));
  }
  DelayFunction::Static_RunFunctionForSeconds(engine::Callback<>::bind(*this, &PanelWin::enableButtons), owner,
                                              0.3f * static_cast<float>(stars));
}

// The index must lie inside starList, as it is not checked here; playStarAni passes indices from
// its own loop over that list.
void PanelWin::showStar(int index) {
  engine::SceneObject* star = starList[static_cast<std::size_t>(index)].get();
  if (!star) return;
  star->setActive(true);
  UserUtility::Instance()->PlaySound("sound_win_star");
  MyAnimation::Play(star, starClipName(index), 1, {});
}

void PanelWin::setBtnEnable(bool enabled) {
  for (const auto& handle : btnList)
    if (ui::Button* button = handle.get()) button->setInteractable(enabled);
}

void PanelWin::nextGame() {
  dialogs::report("pb_tg_cl_next");
  if (btnClick) return;
  btnClick = true;
  dialogs::buttonSound();
  // Starts the payment and the move to the next level before the interstitial is requested.
  closeSelf(true, false);
  SDKManager::ShowInterstitialAd();
}

// Goes around closeSelf, so no gold is credited when the level is replayed from here.
void PanelWin::replayGame() {
  if (btnClick) return;
  btnClick = true;
  dialogs::buttonSound();
  if (GameControll* game = GameControll::instance()) game->replayGame();
  engine::destroy(object());
}

void PanelWin::gold10() {
  if (isWatchVideo) return;
  isWatchVideo = true;
  dialogs::buttonSound();
  SDKManager::ShowRewardVideo(
      std::nullopt, sdk::ports::AD_FROM::GAME_DOUBLE_GOLD,
      [self = engine::Handle<PanelWin>(this)](bool success) {
        PanelWin* win = self.get();
        if (!win) return;
        win->isWatchVideo = false;
        // The player may have left by another button while the video was pending. nextGame would
        // have set btnClick by then, so the reward is not paid a second time.
        if (!success || win->btnClick) return;
        win->btnClick = true;
        win->closeSelf(true, true);
      },
      true);
}

void PanelWin::closeSelf(bool isNext, bool isDouble) {
  // Set here as well, so the lock holds for a caller that has not taken it.
  btnClick = true;
  const std::int64_t count = dialogs::winPayment(goldNum, isDouble);
  engine::SceneObject* icon = object().find(kGoldIconPath);
  if (!icon) {
    leave(isNext);
    return;
  }
  CommFun::PlaySound(Sound::REWARD_RB_CLICK);
  // Copies count and isNext, because it may run after this method has returned. The credit does
  // not depend on the panel; the handle is needed just for leaving 0.5 s later.
  auto pay = [self = engine::Handle<PanelWin>(this), count, isNext] {
    sdk::ports::redBag().AddBalance(sdk::ports::EShopType::Gold, count, false);
    vp_Timer::In(0.5f, [self, isNext] {
      if (PanelWin* win = self.get()) win->leave(isNext);
    });
  };
  // The flight is presentation: without the SDK root's flight object it would never call back, so the
  // reward is paid at once.
  engine::SceneObject* root = UIMgr::ins().root();
  if (!root || !root->find("MulRedBagAni")) {
    pay();
    return;
  }
  // The animation gets the amount divided by 100, cast to float first so the fraction survives:
  // 150 becomes 1.5. The wallet is credited with the undivided count once the flight calls pay.
  UIMgr::ins().ShowMulRedBagAniByShopType(sdk::ports::EShopType::Gold, static_cast<float>(count) / 100,
                                          object().transform().position(), icon->transform().position(), pay);
}

// Moves the game on first and then destroys the panel, which goes away even when there is no
// GameControll.
void PanelWin::leave(bool isNext) {
  if (GameControll* game = GameControll::instance()) {
    if (isNext) {
      game->nextGame();
    } else {
      game->replayGame();
    }
  }
  engine::destroy(object());
}

// Builds one icon per parsed goal and spaces the row afterwards, when its length is known. Does
// nothing without a game or level data.
void PanelWin::initGoalItem() {
  GameControll* game = GameControll::instance();
  if (!game || !game->_levelBean) return;
  for (const dialogs::GoalEntry& goal : dialogs::parseGoals(game->_levelBean->LevelDB.ConditionTarget()))
    createGoalItem(goal.key, goal.count);
  if (engine::SceneObject* parent = goalParent.get()) {
    std::vector<engine::SceneObject*> row;
    // Takes whatever children goalParent has, including those that were there before the icons
    // were made.
    for (engine::Transform* child : parent->transform().children()) row.push_back(&child->object());
    dialogs::spreadInRow(row, 150);
  }
}

void PanelWin::createGoalItem(const std::string& itemName, int itemNum) {
  engine::SceneObject* parent = goalParent.get();
  // An empty key or "0" stands for no goal here, so no icon is made.
  if (itemName.empty() || itemName == "0" || !parent) return;
  if (engine::SceneObject* icon = dialogs::makeGoalIcon(*parent, itemName, itemNum, 2))
    icon->transform().setLocalScale({2, 2, 2});
}

}  // namespace screens
