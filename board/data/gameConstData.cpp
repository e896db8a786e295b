#include "board/data/gameConstData.h"

#include <map>
#include <memory>

#include "board/BoardLog.h"
#include "board/data/BoardAssets.h"
#include "board/data/MapValue.h"
#include "board/data/elimateGridInfo.h"
#include "platform/engine/Reset.h"

gameConstData* gameConstData::i = nullptr;

namespace {

std::map<int, std::unique_ptr<levelBean>>& levelCache() {
  static std::map<int, std::unique_ptr<levelBean>> cache;
  return cache;
}

bool isKnownElement(int id) {
  if (id == -1 || id == 0) return true;
  if (elimateGridInfo::GetInfoById(id)) return true;
  return id >= 1000 && elimateGridInfo::GetInfoById(board::decodeSpecialId(id).rowId);
}

}  // namespace

std::string findUnknownMapElement(const std::string& mapValue) {
  board::MapCells cells = board::parseMapValue(mapValue);
  for (int x = 0; x < board::kMapColumns; ++x) {
    for (int y = 0; y < board::kMapRows; ++y) {
      for (const std::string& key : cells[x][y].keys) {
        board::CellKey parsed = board::parseCellKey(key);
        if (!isKnownElement(parsed.id)) {
          return "unknown element id " + std::to_string(parsed.id) + " in key \"" + key + "\" at cell (" +
                 std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
    }
  }
  return {};
}

const levelBean* gameConstData::getLevelData(int cid) {
  auto& cache = levelCache();
  if (auto it = cache.find(cid); it != cache.end()) return it->second.get();
  std::string id = "level" + std::to_string(cid);
  auto text = board::loadBoardText(id);
  if (!text || text->empty()) return nullptr;
  LevelParseResult parsed = parseLevelFile(*text);
  if (!parsed.level) {
    board::logError("level file " + id + " does not parse: " + parsed.error);
    return nullptr;
  }
  if (std::string problem = findUnknownMapElement(parsed.level->LevelDB.MapValue); !problem.empty()) {
    board::logError("level file " + id + " is refused: " + problem);
    return nullptr;
  }
  auto [it, added] = cache.emplace(cid, std::make_unique<levelBean>(std::move(*parsed.level)));
  return it->second.get();
}

void gameConstData::clearLevelCache() {
  levelCache().clear();
}

namespace {
const engine::ResetHook resetLevels{"board.gameConstData", engine::ResetLayer::Board, [] {
                                      gameConstData::clearLevelCache();
                                      gameConstData::i = nullptr;
                                    }};
}  // namespace
