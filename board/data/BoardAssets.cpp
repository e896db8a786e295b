/*
 * Turns a catalogue id into the text of a board asset through one replaceable source function.
 * Each request goes to the current source, which by default asks the resource loader and falls
 * back to packed files by path. A generation counter rises when the source or its texts change, so
 * readers can compare numbers instead of texts.
 */
#include "board/data/BoardAssets.h"

#include "board/BoardLog.h"
#include "board/data/GeneratedTable.h"
#include "core/resource/LoadManager.h"
#include "core/resource/PackedAssets.h"

namespace board {
namespace {

// Digits must follow the prefix: "level7" passes, while "level" and "level7a" do not.
bool isLevelFileId(std::string_view id) {
  if (id.size() <= 5 || id.substr(0, 5) != "level") return false;
  for (char c : id.substr(5))
    if (c < '0' || c > '9') return false;
  return true;
}

// The packed assets: the assets folder, then what the build generates (the tables).
std::optional<std::string> readFile(std::string_view id) {
  std::string relative = boardAssetPath(id);
  if (relative.empty()) return std::nullopt;
  return core::readPackedAsset(relative);
}

// Through the resource loader when the game has one; the asset files otherwise (tools, tests).
std::optional<std::string> readThroughLoader(std::string_view id) {
  if (LoadManager* loader = LoadManager::existing()) return loader->LoadDataText(id);
  return readFile(id);
}

AssetSource& source() {
  static AssetSource current = readThroughLoader;
  return current;
}

}  // namespace

std::string boardAssetPath(std::string_view id) {
  if (id == "level") return "levels/level.asset";
  if (isLevelFileId(id)) return "levels/" + std::string(id) + ".json";
  if (id == "elimateGrid") return "catalogues/elimateGrid.asset";
  if (id == "ConfigCurve" || id == "ConfigSpeed" || id == "ConfigTime") return "board/" + std::string(id) + ".json";
  if (id == "BoardAnimations") return "board/BoardAnimations.json";
  return {};
}

std::optional<std::string> loadBoardText(std::string_view id) {
  return source()(id);
}

namespace {
int generation = 0;
}  // namespace

void setAssetSource(AssetSource next) {
  // An empty function selects the packed files directly, so the resource loader is not asked after
  // this call.
  source() = next ? std::move(next) : AssetSource(readFile);
  ++generation;
}

int assetSourceGeneration() {
  return generation;
}

void assetTextsChanged() {
  ++generation;
}

core::TableSource boardTableSource() {
  return {loadBoardText, logDebug, logError};
}

}  // namespace board
