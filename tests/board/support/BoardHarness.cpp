#include "tests/board/support/BoardHarness.h"
#include "tests/board/support/GameScene.h"

#include "board/model/BoardText.h"
#include "board/ports/GameScreens.h"
#include "board/ports/PanelGame.h"
#include "core/data/LocalData.h"
#include "core/data/SharedPrefStore.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/schedule/DelayFunction.h"
#include "core/util/AudioControl.h"
#include "platform/engine/Engine.h"
#include "platform/motion/EngineTweens.h"

namespace boardtest {

BoardHarness::BoardHarness(std::uint64_t seed) {
  engine::reset();
  core::openSharedPrefStoreInMemory();
  engine::random::seed(seed);
  AudioControl::install(&audio);
  GameScreens::install(&screens);
  sdk.install();
  trace.listenToGameEvents();

  // Created first, so that the scheduler walks its tables before the board's frame.
  engine::createObject("DelayFunction").addComponent<DelayFunction>();
  engine::SceneObject& hudObject = engine::createObject("PanelGame");
  hud = &hudObject.addComponent<HudDouble>();
  hud->trace = &trace;
  PanelGame::install(hud);

  GameScene scene = createGameScene();
  board = scene.board;
  layers = scene.layers;
  board->scoreAwarded = [this](int type, int points) {
    trace.add("score " + std::to_string(type) + " +" + std::to_string(points));
  };
  step();  // the board's start: the main panel
}

BoardHarness::~BoardHarness() {
  PanelGame::install(nullptr);
  GameScreens::install(nullptr);
  AudioControl::install(nullptr);
  sdk_api::install({});
  engine::reset();  // also closes the preference store
}

void BoardHarness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    sdk.closePendingReward();
    engine::stepFrame(kFrame);
  }
}

void BoardHarness::swap(board::Cell from, board::Cell to) {
  engine::Vec3 a = GameControll::getPositionByPoint(from.x, from.y, 0);
  engine::Vec3 b = GameControll::getPositionByPoint(to.x, to.y, 0);
  board->setClickGrid(true, {a.x, a.y}, false, false);
  board->setClickGrid(false, {b.x, b.y}, false, false);
  board->setClickGrid(false, {b.x, b.y}, false, true);
}

bool BoardHarness::quiet() const {
  return BusyCounters::isQuiet() && !board->hasPendingLevelWork();
}

std::optional<int> BoardHarness::runUntilQuiet(int maxFrames) {
  // Landed pieces are matched on the frame after they land, so the counters can all read 0 for a moment in
  // the middle of a cascade: the board is at rest once it stays quiet across a whole frame.
  bool quietBefore = false;
  for (int frame = 0; frame <= maxFrames; ++frame) {
    bool now = quiet();
    if (now && quietBefore) return frame;
    quietBefore = now;
    if (frame < maxFrames) step();
  }
  return std::nullopt;
}

std::string BoardHarness::dump() const {
  return board::boardText(board->model());
}

}  // namespace boardtest
