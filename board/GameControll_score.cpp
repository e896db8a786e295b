// GameControll: moves, score, stars and the combo banner.
#include "board/GameControll.h"
#include "board/cells/ClearAnimations.h"
#include "board/ports/GameScreens.h"
#include "board/ports/PanelGame.h"
#include "board/ports/SdkPorts.h"
#include "board/rules/ComboBanner.h"
#include "board/rules/Moves.h"
#include "board/rules/Score.h"
#include "board/rules/StarProgress.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"

namespace {

// Spends moves, books score and shows the combo banner. Typed awards end in AddScore, which stores
// the new total, writes it to the panel and starts the progress animation; the star count then
// follows that animation rather than the score itself. The banner is a pooled object that goes
// back to its pool after a delay. Callbacks that run later hold handles, because the game or the
// banner may be gone by then.
constexpr const char* kBannerPool = "WenZi";

}  // namespace

// The combo count restarts even when no move is left; the other state changes only when a move is
// really spent.
void GameControll::useMoves() {
  comboNum = 0;
  if (moveStep > 0) {
    isNeddReturnCatWindow = false;
    hadMove = true;
    isNeedCreateYuni = true;
    isNeedCreateYuniTop = true;
    isMoveRiver = true;
    bubbleSoar = false;
    board::spendMove(moveStep);
    PanelGame::instance().setMoveText(moveStep, false);
    comboTimes = 0;
    extraScoreTimesList.clear();
  }
  board::quorbisSDK().SwitchReport();
}

int GameControll::AddScoreByType(int scoreType) {
  // The rule counts the award; the score itself goes through AddScore, which also moves the HUD.
  board::ScoreBook book{score, std::move(extraScoreTimesList)};
  int points = board::AddScoreByType(book, scoreType);
  // The list was moved into the book, so it has to come back before the zero check, or an award of
  // no points would lose it.
  extraScoreTimesList = std::move(book.extraScoreTimesList);
  if (points == 0) return 0;
  if (scoreAwarded) scoreAwarded(scoreType, points);
  AddScore(points);
  return points;
}

int GameControll::AddScoreByType(int scoreType, engine::Vec3 worldPos) {
  int points = AddScoreByType(scoreType);
  if (points > 0) GameScreens::instance().playItemScore(points, worldPos);
  return points;
}

void GameControll::AddScore(int delta) {
  board::ScoreBook book{score, {}};
  board::AddScore(book, delta);
  score = book.score;
  PanelGame::instance().setScoreText(score);
  updateStarAndProgress();
}

void GameControll::updateStarAndProgress() {
  float target = board::progressForScore(score, starScoreList);
  engine::Handle<GameControll> self = this;
  PanelGame::instance().setProgressWithAnim(target, [self](float fill) {
    GameControll* game = self.get();
    if (!game) return;
    // Stars are counted from the fill shown at this moment, so they change as the bar moves.
    game->gameStar = board::starsForFill(fill);
    PanelGame::instance().updateStarShow(game->gameStar);
  });
}

void GameControll::PlayComboSpine(int n, bool mascot) {
  std::optional<std::string> name = board::comboBannerName(n, maxComboNum);
  if (!name) return;
  GameScreens& screens = GameScreens::instance();
  engine::SceneObject* banner = screens.getPoolObj(kBannerPool, nullptr);
  if (!banner) return;
  // The pool may hand out the banner that is already current; returning that one would put away
  // the object about to be shown.
  if (engine::SceneObject* previous = currComboSpine.get(); previous && previous != banner)
    screens.addGameObjPool(kBannerPool, *previous);
  currComboSpine = banner;
  banner->transform().setPosition({0, 0, 0});

  // The banner's animation runs for its authored length; then the banner goes back to its pool.
  engine::Handle<GameControll> self = this;
  engine::Handle<engine::SceneObject> shown = banner;
  delayEndsWithLevel(board::skeletonSeconds(kBannerPool, *name), [self, shown] {
    engine::SceneObject* object = shown.get();
    if (!object) return;
    // The reference is dropped only if it still names this banner; a newer one stays current.
    if (GameControll* game = self.get(); game && game->currComboSpine.get() == object) game->currComboSpine.reset();
    GameScreens::instance().addGameObjPool(kBannerPool, *object);
  });

  // A reused banner may still carry tweens, which would compete with the scale set next.
  motion::killTweensOf(*banner);
  banner->transform().setLocalScale({0, 0, 1});
  auto pop = std::make_unique<motion::Sequence>();
  pop->append(motion::scale(*banner, 1.2f, 0.1));
  pop->append(motion::scale(*banner, 0.9f, 0.1));
  pop->append(motion::scale(*banner, 1.0f, 0.1));
  motion::bindTo(*pop, *banner);
  trackLevelTween(motion::play(std::move(pop)).handle());

  UserUtility::Instance()->PlaySound(*name);
  if (mascot) GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::HuDong);
}
