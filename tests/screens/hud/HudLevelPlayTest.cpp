// An authored level played headless from start to end on the shipped game scene: the real HUD and goal bar,
// the real collect flights, and the input surface fed with press-and-drag pointer events. It ends as the same
// level ends on the board tests' HUD double.
#include <gtest/gtest.h>

#include <set>

#include "board/GameControll.h"
#include "board/model/BusyCounters.h"
#include "board/ports/GameScreens.h"
#include "board/rules/HintSearch.h"
#include "core/data/UserUtility.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "screens/hud/goalItem.h"
#include "screens/hud/sliderGame.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/AutoPlayer.h"
#include "tests/screens/hud/HudFixture.h"

namespace {

using boardtest::AuthoredLevels;

// The scene's screens for the dialogs that are not part of this test: the level intro closes at once (as its
// player would close it), the result dialogs are only noted. Everything else goes to the scene's own screens.
class IntroClosesAtOnce final : public GameScreens {
 public:
  // Holds the scene's own screens by reference and not as an owner, so they must stay alive as
  // long as this wrapper is installed.
  explicit IntroClosesAtOnce(GameScreens& scene) : scene_(scene) {}
  void showMainPanel(bool show) override { scene_.showMainPanel(show); }
  void refreshMainPanelTexts() override { scene_.refreshMainPanelTexts(); }
  void showGamePanel(bool show) override { scene_.showGamePanel(show); }
  void showEffectLayer(bool show) override { scene_.showEffectLayer(show); }
  void showNeedPlane(std::function<void()> onClosed) override {
    // Buttons are enabled before the callback runs. The callback runs inside this call, not in a
    // later frame, and may be empty.
    if (GameControll* board = GameControll::instance()) board->setButtonClick(true);
    if (onClosed) onClosed();
  }
  void showCanvasGuide(int) override {}
  void showCanvasDead() override { ++lost; }
  // The win is counted and reported as shown, though no dialog opens. `play` waits for this count
  // or for `lost`.
  bool showPanelWin() override {
    ++won;
    return true;
  }
  engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) override {
    return scene_.getPoolObj(name, parent);
  }
  void addGameObjPool(const std::string& name, engine::SceneObject& object) override {
    scene_.addGameObjPool(name, object);
  }
  void playItemScore(int points, engine::Vec3 worldPosition) override { scene_.playItemScore(points, worldPosition); }

  int won = 0;
  int lost = 0;

 private:
  GameScreens& scene_;
};

// Shipped level 2 (collect oranges and yellows) as play level 2, with goals and moves a steady player reaches.
void addLevels(AuthoredLevels& levels) {
  // The keys pair up by their last digit: ten pieces of id 2 and ten of id 3, within 30 moves. The
  // test below counts on these numbers, so a change here changes its expected sounds and goals.
  levels.add(2, 902, 2,
             {{"Movement", "30"},
              {"ConditionTargetFoodID0", "2"},
              {"ConditionComplete0", "10"},
              {"ConditionTargetFoodID1", "3"},
              {"ConditionComplete1", "10"}});
}

// `decided` stays false when the level did not start or the frame limit came first, which sets a
// stuck game apart from a lost one.
struct Outcome {
  bool decided = false;
  bool won = false;
  int swaps = 0;
};

// Plays a level through the input surface as a finger would, choosing each swap with the board's
// hint search and waiting for the board to settle after it. A frame limit bounds the whole run, so
// a board that stops responding ends the test.
class HudLevelPlay : public hudtest::HudScene {
 protected:
  void SetUp() override {
    // The levels are in place before the base class loads the scene.
    levels = std::make_unique<AuthoredLevels>();
    addLevels(*levels);
    HudScene::SetUp();
    // A fixed seed makes the pieces, and so the chosen swaps, the same on each run.
    engine::random::seed(5);
    // The wrapper needs the screens that the base set-up installed, so it is made after that and
    // before the first frame.
    screens = std::make_unique<IntroClosesAtOnce>(GameScreens::instance());
    GameScreens::install(screens.get());
    frames(1);
    board = GameControll::instance();
    surface = board->object().find("BoardInput")->getComponent<screens::sliderGame>();
  }
  void TearDown() override {
    // The wrapper is uninstalled first but freed only after the scene is gone, so nothing is left
    // pointing to a destroyed object.
    GameScreens::install(nullptr);
    HudScene::TearDown();
    screens.reset();
    levels.reset();
  }

  bool quiet() const { return BusyCounters::isQuiet() && !board->hasPendingLevelWork(); }
  // A quiet board is not enough: it may have no moves left, be over or stopped, or be refreshing
  // its pieces. A swipe then would be lost and wrongly noted as refused.
  bool takesInput() const {
    return quiet() && board->m_state == STATE_GAME && board->moveStep > 0 && !board->isOver && !board->isStop &&
           !board->isRefresh;
  }
  engine::Vec2 screenOf(board::Cell cell) const {
    const engine::Vec3 world = surface->transform().transformPoint(GameControll::getPositionByPoint(cell.x, cell.y, 0));
    return {world.x, world.y};
  }
  // The player's finger: press on one piece, drag onto its neighbour, lift.
  void swipe(board::Cell from, board::Cell to) {
    // Each pointer event gets its own frame, and the drag passes the midpoint before it reaches
    // the neighbour. `play` adds these four frames to its count.
    ui::EventSystem::pointerDown(screenOf(from));
    frames(1);
    const engine::Vec2 a = screenOf(from), b = screenOf(to);
    ui::EventSystem::pointerMove({(a.x + b.x) / 2, (a.y + b.y) / 2});
    frames(1);
    ui::EventSystem::pointerMove(b);
    frames(1);
    ui::EventSystem::pointerUp(b);
    frames(1);
  }
  // Plays the level to its end, always swiping the best-ranked swap the hint search offers.
  Outcome play(int level, int maxFrames) {
    Outcome outcome;
    if (!board->StartLevel(level)) return outcome;
    // Swaps that cost no move are remembered, or the search would offer the same best swap again
    // without end.
    std::set<std::pair<int, int>> refused;
    // Both cells are packed into numbers: a swap from (3, 4) to (4, 4) becomes the pair 34 and 44.
    // This is unique as long as y stays below 10.
    auto key = [](const board::tipGrid& s) {
      return std::pair{s.posFrom.x * 10 + s.posFrom.y, s.posTo.x * 10 + s.posTo.y};
    };
    int frame = 0;
    while (frame < maxFrames && !board->isStop) {
      std::optional<board::tipGrid> swap;
      if (takesInput()) {
        // The search asks the real HUD which elements still count towards a goal, so the ranking
        // changes as goals are completed.
        const board::HintLists lists =
            board::searchHints(board->model(), [](int id) { return ::PanelGame::instance().checkCollect(id, false); });
        // The lists are read in order of rank, and the first swap not yet refused is taken.
        for (const auto& list : lists) {
          for (const board::tipGrid& s : list)
            if (!refused.count(key(s))) {
              swap = s;
              break;
            }
          if (swap) break;
        }
      }
      // Either the board is busy or every swap on offer was refused. One frame passes before the
      // next look, and since it is counted, the loop still ends.
      if (!swap) {
        frames(1);
        ++frame;
        continue;
      }
      const int before = board->moveStep;
      swipe(swap->posFrom, swap->posTo);
      ++outcome.swaps;
      frame += 4;
      // The result of the swap is read only after all falls and follow-up matches are done, when
      // the move counter can be trusted.
      while (!takesInput() && !board->isStop && frame < maxFrames) {
        frames(1);
        ++frame;
      }
      // An unchanged move count means the board did not accept the swap. After an accepted one the
      // pieces have moved, so the earlier refusals no longer apply and are forgotten.
      if (board->moveStep == before && !board->isOver)
        refused.insert(key(*swap));
      else
        refused.clear();
    }
    // The result screen may come a little after the board stops, so up to 120 frames, two seconds,
    // are given to it.
    for (int i = 0; i < 120 && !(screens->won || screens->lost); ++i) frames(1);
    outcome.decided = board->isStop;
    outcome.won = screens->won > 0;
    return outcome;
  }

  std::unique_ptr<AuthoredLevels> levels;
  std::unique_ptr<IntroClosesAtOnce> screens;
  GameControll* board = nullptr;
  screens::sliderGame* surface = nullptr;
};

TEST_F(HudLevelPlay, AnAuthoredLevelIsWonByPointerSwipesWithEveryGoalCountedOffByItsFlights) {
  // 36000 frames are ten minutes of play at 60 frames per second.
  const Outcome outcome = play(2, 60 * 600);
  ASSERT_TRUE(outcome.decided) << "after " << outcome.swaps << " swaps";
  EXPECT_TRUE(outcome.won);
  const std::vector<screens::goalItem*> goals = hud().goals();
  ASSERT_EQ(goals.size(), 2u);
  for (screens::goalItem* goal : goals) {
    EXPECT_TRUE(goal->isComplete) << goal->goalId;
    EXPECT_EQ(goal->goalNum, 0) << goal->goalId;
    EXPECT_TRUE(goal->imageGou->activeSelf());
  }
  EXPECT_EQ(audio.count("SoundCollectionComplete"), 2);
  // Ten pieces per goal, of which the last plays the completion sound: 2 x 9 = 18.
  EXPECT_EQ(audio.count("SoundCollect"), 18) << "every piece but each goal's last";
  EXPECT_EQ(GameControll::GameCollectTarge(), 0) << "every flight landed";
  EXPECT_TRUE(hud().object().activeSelf());
  EXPECT_EQ(hudChild("Top/Level").getComponent<ui::Text>()->text(), "LV.2");
  EXPECT_EQ(hudChild("Top/Score/ScoreText").getComponent<ui::Text>()->text(), std::to_string(board->score));
  EXPECT_EQ(hud().moveText(), 0) << "the settlement spent the moves left";
  // Counts the stars lit on the HUD and compares them with the board's own result. At least one is
  // required, so that two zeros cannot pass.
  int stars = 0;
  for (const auto& star : hud().starObj) stars += star->activeSelf() ? 1 : 0;
  EXPECT_EQ(stars, board->gameStar);
  EXPECT_GT(stars, 0);
}

TEST(HudLevelPlayOnTheDouble, TheSameLevelEndsTheSameOnTheBoardTestsHud) {
  // The levels are added before the harness is built. The seed is again 5, but only the win and
  // the completed goals are compared with the other run, not the score or the number of swaps.
  AuthoredLevels levels;
  addLevels(levels);
  boardtest::BoardHarness game(5);
  boardtest::AutoPlayer player(game, 5);
  const boardtest::AutoPlayResult result = player.play(2, 60 * 600);
  ASSERT_TRUE(result.finished);
  EXPECT_TRUE(result.won);
  EXPECT_TRUE(game.hud->checkAllGoalComplete());
}

}  // namespace
