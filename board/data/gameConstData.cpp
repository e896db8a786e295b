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

// The records read in this run; an engine reset forgets them.
std::map<int, std::unique_ptr<levelBean>>& levelCache() {
  static std::map<int, std::unique_ptr<levelBean>> cache;
  return cache;
}

// What outlives a reset, per level file: the text its record was last read from, the record that text gave,
// the catalogue its map was checked against and the record's version. A run's cache holds only the records it
// reads: the next run reads the file again, and when the text is the same it takes a copy of the kept record
// instead of parsing the text again (the record depends on the text alone); when the catalogue is the same
// too, its map is not checked again and the record keeps its version.
struct LevelText {
  std::string text;
  levelBean record;
  unsigned catalogue = 0;
  unsigned version = 0;
};

std::map<int, LevelText>& levelTexts() {
  static std::map<int, LevelText> texts;
  return texts;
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
  if (auto it = cache.find(cid); it != cache.end()) return it->second.get();
  std::string id = "level" + std::to_string(cid);
  auto text = board::loadBoardText(id);
  auto& texts = levelTexts();
  if (!text || text->empty()) {
    texts.erase(cid);
    return nullptr;
  }
  auto known = texts.find(cid);
  const bool sameText = known != texts.end() && known->second.text == *text;
  LevelParseResult parsed;
  if (sameText) {
    parsed.level = known->second.record;
  } else {
    parsed = parseLevelFile(*text);
  }
  if (!parsed.level) {
    texts.erase(cid);
    board::logError("level file " + id + " does not parse: " + parsed.error);
    return nullptr;
  }
  const bool checked = sameText && known->second.catalogue == elimateGridInfo::version();
  if (!checked) {
    if (std::string problem = findUnknownMapElement(parsed.level->LevelDB.MapValue); !problem.empty()) {
      texts.erase(cid);
      board::logError("level file " + id + " is refused: " + problem);
      return nullptr;
    }
    texts[cid] = {std::move(*text), *parsed.level, elimateGridInfo::version(), nextRecordVersion()};
  }
  auto [it, added] = cache.emplace(cid, std::make_unique<levelBean>(std::move(*parsed.level)));
  return it->second.get();
}

unsigned gameConstData::levelDataVersion(int cid) {
  if (!levelCache().count(cid)) return 0;
  auto it = levelTexts().find(cid);
  return it != levelTexts().end() ? it->second.version : 0;
}

void gameConstData::clearLevelCache() {
  levelCache().clear();
  levelTexts().clear();
}

namespace {
const engine::ResetHook resetLevels{"board.gameConstData", engine::ResetLayer::Board, [] {
                                      levelCache().clear();
                                      gameConstData::i = nullptr;
                                    }};
}  // namespace
