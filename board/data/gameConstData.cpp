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

// A record with the file text it was read from and the catalogue its map was checked against. Records outlive
// an engine reset, which only marks them as not read yet: the first read after it reads the file again and
// takes the record back when the text and the catalogue are the ones it was made from, instead of parsing
// the same file again at every level start of a new run.
struct LevelEntry {
  std::string text;
  unsigned catalogue = 0;
  unsigned version = 0;
  std::unique_ptr<levelBean> record;
  bool current = true;  // read since the last reset
};

std::map<int, LevelEntry>& levelCache() {
  static std::map<int, LevelEntry> cache;
  return cache;
}

unsigned nextRecordVersion() {
  static unsigned last = 0;
  return ++last;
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
  auto it = cache.find(cid);
  if (it != cache.end() && it->second.current) return it->second.record.get();
  std::string id = "level" + std::to_string(cid);
  auto text = board::loadBoardText(id);
  if (it != cache.end()) {
    LevelEntry& kept = it->second;
    if (text && kept.text == *text && kept.catalogue == elimateGridInfo::version()) {
      kept.current = true;
      return kept.record.get();
    }
    cache.erase(it);
  }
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
  LevelEntry entry{std::move(*text), elimateGridInfo::version(), nextRecordVersion(),
                   std::make_unique<levelBean>(std::move(*parsed.level))};
  return cache.emplace(cid, std::move(entry)).first->second.record.get();
}

unsigned gameConstData::levelDataVersion(int cid) {
  auto& cache = levelCache();
  auto it = cache.find(cid);
  return it != cache.end() && it->second.current ? it->second.version : 0;
}

void gameConstData::clearLevelCache() {
  levelCache().clear();
}

namespace {
const engine::ResetHook resetLevels{"board.gameConstData", engine::ResetLayer::Board, [] {
                                      for (auto& [cid, entry] : levelCache()) entry.current = false;
                                      gameConstData::i = nullptr;
                                    }};
}  // namespace
