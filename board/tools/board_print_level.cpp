// Builds a level's board and prints it as text, one grid per layer: board_print_level <level file id> [seed]
#include <cstdio>
#include <cstdlib>

#include "board/BoardRandom.h"
#include "board/data/DropConfig.h"
#include "board/data/gameConstData.h"
#include "board/model/BoardBuilder.h"
#include "board/model/BoardText.h"

// Exits with 2 when the level id is absent from the command line, 1 when the level has no data and
// 0 after printing. Messages go to stderr, so stdout carries just the board.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <level file id> [seed]\n", argv[0]);
    return 2;
  }
  // Text that is not a number becomes id 0 and goes through the same lookup.
  int cid = std::atoi(argv[1]);
  // Without a seed argument every run uses seed 1.
  unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
  const levelBean* level = gameConstData::getLevelData(cid);
  if (!level) {
    std::fprintf(stderr, "关卡ID%d没有数据\n", cid);
    return 1;
  }
  board::DropTable drops = board::parseDropConfig(level->LevelDB.dropconfig1);
  board::SeededRandom random(seed);
  board::BoardModel model;
  board::BoardBuilder builder(model, drops, random);
  // Fills the model, so it has to run before boardText reads it.
  board::BoardExtent extent = builder.initBylevelId(level->LevelDB.MapValue);
  std::printf("level file %d, seed %u, %d x %d cells, goals %s\n%s", cid, seed, extent.width(), extent.height(),
              level->LevelDB.ConditionTarget().c_str(), board::boardText(model).c_str());
  return 0;
}
