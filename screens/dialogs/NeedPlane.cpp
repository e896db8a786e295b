/*
 * Runs the level intro as a chain of timed steps. initGoal blocks the board's input, builds the
 * goal icons at zero scale and calls doMove, which starts the slide-in, the delayed popEntries and
 * the automatic exit. Either that timer or OnClose leads to playExit and then finish, which
 * returns the input, runs onClosed and destroys the panel. isMoveing is the shared lock: it starts
 * true, popEntries clears it, and both exit routes set it again.
 */
#include "screens/dialogs/NeedPlane.h"

#include <memory>

#include "board/GameControll.h"
#include "board/ports/PanelGame.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/Sequence.h"
#include "screens/dialogs/DialogRules.h"
#include "screens/dialogs/DialogSupport.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"

namespace screens {
namespace {

// Without a configuration the intro still leaves by itself.
constexpr float kDurTimeWithoutConfig = 3;
// Horizontal distance handed to spreadInRow for neighbouring goal icons.
constexpr float kGoalSpacing = 120;

// Turns the value into an offset from the object's position instead of an absolute target, which
// lets playExit chain several steps.
std::unique_ptr<motion::Tween> relativeY(engine::SceneObject& object, float by, double seconds) {
  auto move = motion::moveLocalY(object, by, seconds);
  move->setRelative();
  return move;
}

std::unique_ptr<motion::Tween> relativeX(engine::SceneObject& object, float by, double seconds) {
  auto move = motion::moveLocalX(object, by, seconds);
  move->setRelative();
  return move;
}

// Binds the sequence to owner before it plays. The returned handle is what doMove and OnClose
// later use to kill it.
motion::TweenHandle play(std::unique_ptr<motion::Sequence> sequence, engine::SceneObject& owner) {
  motion::bindTo(*sequence, owner);
  return motion::play(std::move(sequence)).handle();
}

}  // namespace

// Without a GameControll the panel still runs: there are no goals to parse, the level counts as 0
// and the exit still comes.
void NeedPlane::initGoal() {
  GameControll* game = GameControll::instance();
  if (game) game->setButtonClick(false);
  if (engine::SceneObject* parent = parentTran.get()) {
    const std::string target = game && game->_levelBean ? game->_levelBean->LevelDB.ConditionTarget() : std::string();
    const std::vector<PanelGame::GoalItem> hudGoals = PanelGame::instance().goalItemList();
    std::vector<engine::SceneObject*> row;
    for (const dialogs::GoalEntry& goal : dialogs::parseGoals(target)) {
      // Shows what is left to collect according to the HUD's list, not the level's full target.
      engine::SceneObject* icon = dialogs::makeGoalIcon(*parent, goal.key, dialogs::remainingCount(goal, hudGoals), 4);
      if (!icon) continue;
      // Icons start invisible so that popEntries can grow them one after another; without that
      // call they would stay hidden.
      icon->transform().setLocalScale({0, 0, 0});
      m_goalItemList.emplace_back(icon);
      row.push_back(icon);
    }
    dialogs::spreadInRow(row, kGoalSpacing);
  }
  const int level = game ? game->mPlayLevelId : 0;
  // The threshold level itself counts: with FreeStepLevel 10, level 10 gets the offer and level 9
  // does not.
  const bool offer = SDKData::Instance().FreeStepLevel() <= static_cast<float>(level);
  if (engine::SceneObject* freeStep = m_ImageFreeStep.get()) freeStep->setActive(offer);
  engine::SceneObject* holder = parentTran ? parentTran->parent() : nullptr;
  holder = holder ? holder->parent() : nullptr;
  // Moves the grandparent of parentTran, higher (155) when the offer is shown and lower (50) when
  // it is not. If either ancestor is missing the layout stays as the template has it.
  if (holder) holder->transform().setLocalPosition({0, offer ? 155.0f : 50.0f, 0});
  doMove();
}

void NeedPlane::doMove() {
  // Ends sequences from an earlier run first, so two of them do not move the same object.
  for (motion::TweenHandle handle : {mySequenceF_Move, mySequenceS_Move, mySequenceT_Move}) motion::killTween(handle);
  if (engine::SceneObject* cat = imageCat.get()) {
    // Starts off to the left, slides to x -211, nudges to -196 and back, rests for 0.5 s and then
    // squashes and stretches: 1.6 s in total.
    cat->transform().setLocalPosition({-800, -206, 0});
    auto sequence = std::make_unique<motion::Sequence>();
    sequence->append(motion::moveLocalX(*cat, -211, 0.3));
    sequence->append(relativeX(*cat, 15, 0.1));
    sequence->append(relativeX(*cat, -15, 0.1));
    sequence->appendInterval(0.5);
    sequence->append(motion::scaleY(*cat, 0.95f, 0.2));
    sequence->append(motion::scaleY(*cat, 1.05f, 0.2));
    sequence->append(motion::scaleY(*cat, 1, 0.2));
    mySequenceF_Move = play(std::move(sequence), object());
  }
  if (engine::SceneObject* frame = imageFrame.get()) {
    frame->transform().setLocalPosition({800, 0, 0});
    auto sequence = std::make_unique<motion::Sequence>();
    sequence->append(motion::moveLocalX(*frame, 114, 0.3));
    sequence->append(relativeX(*frame, -15, 0.1));
    sequence->append(relativeX(*frame, 15, 0.1));
    mySequenceS_Move = play(std::move(sequence), object());
  }
  // The 0.5 s matches the frame's slide (0.3 + 0.1 + 0.1), so the icons pop once the frame has
  // settled.
  DelayFunction::Static_RunFunctionForSeconds(engine::Callback<>::bind(*this, &NeedPlane::popEntries),
                                              engine::Handle<engine::SceneObject>(&object()), 0.5f);
  ConfigData* config = QuorbisSDK::Config();
  auto wait = std::make_unique<motion::Sequence>();
  wait->appendInterval(config ? config->DurTime() : kDurTimeWithoutConfig);
  wait->appendCallback([self = engine::Handle<NeedPlane>(this)] {
    if (NeedPlane* plane = self.get()) {
      // Locks the close button during the automatic exit, so a late click cannot start a second
      // one.
      plane->isMoveing = true;
      plane->playExit();
    }
  });
  mySequenceT_Move = play(std::move(wait), object());
}

// Entry i waits 0.15 * i seconds, grows past its final size and settles back. The third entry (i =
// 2) starts at 0.3 s and is done at 0.55 s. The extra scale depends on the number of entries and
// is the same for each.
void NeedPlane::popEntries() {
  const float extra = dialogs::popScale(m_goalItemList.size());
  for (std::size_t i = 0; i < m_goalItemList.size(); ++i) {
    engine::SceneObject* entry = m_goalItemList[i].get();
    if (!entry) continue;
    auto pop = std::make_unique<motion::Sequence>();
    pop->appendInterval(0.15 * static_cast<double>(i));
    pop->append(motion::scale(*entry, 1.5f + extra, 0.1));
    pop->appendInterval(0.1);
    pop->append(motion::scale(*entry, 1.3f + extra, 0.05));
    play(std::move(pop), *entry);
  }
  // Cleared as soon as the pops are started, so OnClose works while later icons are still growing.
  isMoveing = false;
}

void NeedPlane::OnClose() {
  if (isMoveing) return;
  isMoveing = true;
  dialogs::buttonSound();
  // Stops the pending automatic exit; otherwise it would fire during this one and play the exit
  // again.
  motion::killTween(mySequenceT_Move);
  playExit();
}

// Offsets of +30, -150 and +1200 add up to 1080 upwards over 0.85 s. Without a moveTran there is
// nothing to animate, so the panel finishes at once and the board is not left blocked.
void NeedPlane::playExit() {
  engine::SceneObject* content = moveTran.get();
  if (!content) {
    finish();
    return;
  }
  auto exit = std::make_unique<motion::Sequence>();
  exit->append(relativeY(*content, 30, 0.3));
  exit->append(relativeY(*content, -150, 0.15));
  exit->append(relativeY(*content, 1200, 0.4));
  exit->appendCallback([self = engine::Handle<NeedPlane>(this)] {
    if (NeedPlane* plane = self.get()) plane->finish();
  });
  play(std::move(exit), object());
}

void NeedPlane::finish() {
  if (GameControll* game = GameControll::instance()) game->setButtonClick(true);
  if (onClosed) onClosed();
  // Comes last because onClosed is a member of this component and has to run while the panel still
  // exists.
  engine::destroy(object());
}

void NeedPlane::OnBtnFree() {
  if (isWatchVideo) return;
  isWatchVideo = true;
  dialogs::buttonSound();
  SDKManager::ShowRewardVideo(
      std::nullopt, sdk::ports::AD_FROM::GAME_FREE_STEP,
      [self = engine::Handle<NeedPlane>(this)](bool success) {
        // The video can outlast the panel, so the callback goes through a handle instead of a bare
        // this.
        NeedPlane* plane = self.get();
        if (!plane) return;
        // Released on failure too, so the player can try the video again.
        plane->isWatchVideo = false;
        GameControll* game = GameControll::instance();
        if (success && game) game->DoRelife(kFreeMoves);
      },
      true);
}

void NeedPlane::OnBtnGold() {
  dialogs::buttonSound();
  // The payment comes first: when UpdateGold answers false, no moves are given.
  if (!SDKManager::UpdateGold(-kFreeMovesGold)) return;
  if (GameControll* game = GameControll::instance()) game->DoRelife(kFreeMoves);
}

}  // namespace screens
