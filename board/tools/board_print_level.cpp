// Prints a level's board as text, one grid per layer: board_print_level <level file id> [seed]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/data/MapValue.h"
#include "board/data/elimateGridInfo.h"
#include "board/data/gameConstData.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <level file id> [seed]\n", argv[0]);
    return 2;
  }
  int cid = std::atoi(argv[1]);
  const levelBean* level = gameConstData::getLevelData(cid);
  if (!level) {
    std::fprintf(stderr, "关卡ID%d没有数据\n", cid);
    return 1;
  }
  board::MapCells cells = board::parseMapValue(level->LevelDB.MapValue);
  for (int layer = 0; layer < kGridLayerCount; ++layer) {
    std::string grid;
    bool any = false;
    for (int y = 0; y < board::kMapRows; ++y) {
      for (int x = 0; x < board::kMapColumns; ++x) {
        std::string shown = cells[x][y].isNoCell() ? "  ." : "   ";
        for (const std::string& key : cells[x][y].keys) {
          board::CellKey parsed = board::parseCellKey(key);
          int rowId = parsed.id >= 1000 ? board::decodeSpecialId(parsed.id).rowId : parsed.id;
          const elimateGridInfo* row =
              parsed.id == 0 ? elimateGridInfo::GetInfoById(1) : elimateGridInfo::GetInfoById(rowId);
          if (row && row->layerIndex - 1 == layer && parsed.id != -2) {
            char text[8];
            std::snprintf(text, sizeof text, "%3d", parsed.id);
            shown = text;
            any = true;
          }
        }
        grid += shown + " ";
      }
      grid += "\n";
    }
    if (any) std::printf("layer %d\n%s\n", layer, grid.c_str());
  }
  return 0;
}
