// Occupant visuals: turning a piece into a special and back in place (visual given back and taken, census,
// registrations), and a level start whose occupants take their visuals, skeletons included.
#include <benchmark/benchmark.h>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/GameScene.h"

namespace {

GameControll& sceneWithBoard() {
  engine::reset();
  GameControll& board = *boardtest::createGameScene().board;
  return board;
}

void BM_ChangeToSkillAndBack(benchmark::State& state) {
  GameControll& board = sceneWithBoard();
  board.StartLevel(1);
  int x = 0;
  for (auto _ : state) {
    gridControll* piece = board.getMapGridData({x, 4}, GRID_CENTER);
    int colour = piece->info().m_Id;
    piece->changeToSkill(SKILL_BOOM, 0, false, true);
    piece->reSetGridInfo(std::to_string(colour));
    x = (x + 1) % 9;
    if (x == 0) engine::stepFrame(1.0f / 60);  // the visuals given back go at the end of the frame
  }
  engine::reset();
}
BENCHMARK(BM_ChangeToSkillAndBack);

// Level 9 (portals, mangosteens) and 15 (sand, frosting): the skeletal visuals come from templates.
void BM_StartLevelWithVisuals(benchmark::State& state) {
  GameControll& board = sceneWithBoard();
  for (auto _ : state) {
    board.StartLevel(static_cast<int>(state.range(0)));
    engine::stepFrame(1.0f / 60);
  }
  engine::reset();
}
BENCHMARK(BM_StartLevelWithVisuals)->Arg(1)->Arg(9)->Arg(15);

}  // namespace
