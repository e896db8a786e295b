// Feeds arbitrary bytes to the level data readers: level file, board map, drop weights and the
// table asset reader. None of them may crash or hang on any input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/BoardLog.h"
#include "board/BoardRandom.h"
#include "board/data/DropConfig.h"
#include "board/data/LevelDB.h"
#include "board/data/MapValue.h"
#include "board/data/TableAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (board::setLogSink([](board::LogLevel, std::string_view) {}), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);

  LevelParseResult level = parseLevelFile(text);
  if (level.level) {
    board::MapCells cells = board::parseMapValue(level.level->LevelDB.MapValue);
    for (const auto& column : cells)
      for (const auto& cell : column)
        for (const std::string& key : cell.keys) {
          board::CellKey parsed = board::parseCellKey(key);
          (void)board::decodeSpecialId(parsed.id);
          (void)board::decodeRiverParam(parsed.param);
          (void)board::decodePortalParam(parsed.param);
        }
    (void)level.level->LevelDB.ConditionTarget();
  }

  board::MapCells raw = board::parseMapValue(text);
  (void)raw;
  board::SeededRandom random(1);
  board::DropTable drops = board::parseDropConfig(text);
  (void)board::pickDropId(drops, random);
  (void)board::pickDropIdExcept(drops, 1, random);
  (void)board::parseTableAsset(text);
  return 0;
}
