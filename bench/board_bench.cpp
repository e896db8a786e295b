// Board data and building: reading a level file, its map, and building a whole board (as data, and as scene
// objects through GameControll).
#include <benchmark/benchmark.h>

#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/data/BoardAssets.h"
#include "board/data/LevelDB.h"
#include "board/data/MapValue.h"
#include "board/data/gameConstData.h"
#include "board/model/BoardBuilder.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/GameScene.h"

namespace {

// The file is loaded on the first call and the text kept for later ones; a failed load leaves it
// empty.
const std::string& levelText() {
  static const std::string text = board::loadBoardText("level10").value_or("");
  return text;
}

void BM_ParseLevelFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parseLevelFile(levelText()));
}
BENCHMARK(BM_ParseLevelFile);

// The level is parsed and its map text copied out before the loop, so only parseMapValue is timed.
void BM_ParseMapValue(benchmark::State& state) {
  const std::string map = parseLevelFile(levelText()).level->LevelDB.MapValue;
  for (auto _ : state) benchmark::DoNotOptimize(board::parseMapValue(map));
}
BENCHMARK(BM_ParseMapValue);

// The level lookup and drop table are prepared once; each iteration makes a new builder over the
// same model, so from the second one on it builds over the board left by the one before. The
// argument is the level id.
void BM_BuildBoardData(benchmark::State& state) {
  const levelBean* level = gameConstData::getLevelData(static_cast<int>(state.range(0)));
  board::DropTable drops = board::parseDropConfig(level->LevelDB.dropconfig1);
  board::SeededRandom random(1);
  board::BoardModel model;
  for (auto _ : state) {
    board::BoardBuilder builder(model, drops, random);
    benchmark::DoNotOptimize(builder.initBylevelId(level->LevelDB.MapValue));
  }
}
BENCHMARK(BM_BuildBoardData)->Arg(1)->Arg(10)->Arg(13);

// The engine is reset before and after, so scene objects do not carry over between runs. The timed
// work is the level start plus one frame, which keeps old boards from piling up.
void BM_StartLevelWithSceneObjects(benchmark::State& state) {
  engine::reset();
  GameControll& board = *boardtest::createGameScene().board;
  for (auto _ : state) {
    board.StartLevel(static_cast<int>(state.range(0)));
    engine::stepFrame(1.0f / 60);  // the previous board's objects go at the end of the frame
  }
  engine::reset();
}
BENCHMARK(BM_StartLevelWithSceneObjects)->Arg(1)->Arg(13);

// One iteration asks about id 3 at all 81 cells of a board built once, so the reported time covers
// 81 questions. The builder is a temporary; its result stays in the model.
void BM_WouldMatchAtCell(benchmark::State& state) {
  const levelBean* level = gameConstData::getLevelData(1);
  board::DropTable drops = board::parseDropConfig(level->LevelDB.dropconfig1);
  board::SeededRandom random(1);
  board::BoardModel model;
  board::BoardBuilder(model, drops, random).initBylevelId(level->LevelDB.MapValue);
  for (auto _ : state)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) benchmark::DoNotOptimize(model.checkGridIsSameBy({x, y}, 3));
}
BENCHMARK(BM_WouldMatchAtCell);

}  // namespace
