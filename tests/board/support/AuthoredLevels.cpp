/*
 * Builds a set of board assets in memory: the constructor copies the shipped tables and starts an
 * empty level list, then add() derives a level file from a shipped one and lists it.
 */
#include "tests/board/support/AuthoredLevels.h"

#include <nlohmann/json.hpp>

#include "board/data/BoardAssets.h"
#include "core/resource/PackedAssets.h"

namespace boardtest {
namespace {

// As the game ships it: from the assets folder, or the build's generated assets (the tables).
std::string shippedText(const std::string& id) {
  return core::readPackedAsset(board::boardAssetPath(id)).value_or("");
}

}  // namespace

AuthoredLevels::AuthoredLevels() {
  for (const char* id : {"elimateGrid", "ConfigCurve", "ConfigSpeed", "ConfigTime", "BoardAnimations"})
    assets_.set(id, shippedText(id));
  assets_.set("level", tableText({{}}));
}

void AuthoredLevels::add(int playLevel, int cid, int from, const std::map<std::string, std::string>& fields) {
  // An unknown `from` reads as empty text, on which parse throws, so a wrong number fails here and
  // not later in the board.
  nlohmann::ordered_json level = nlohmann::ordered_json::parse(shippedText("level" + std::to_string(from)));
  for (const auto& [field, value] : fields) level["LevelDB"][field] = value;
  assets_.set("level" + std::to_string(cid), level.dump());
  listRows_.push_back({{"m_Id", std::to_string(playLevel)}, {"cid", std::to_string(cid)}, {"itid", "0"}});
  // The list is one asset, so it is rewritten from all rows gathered so far.
  assets_.set("level", tableText({listRows_}));
}

std::string AuthoredLevels::mapOf(const std::vector<std::vector<std::string>>& rows) {
  std::string map;
  for (const auto& row : rows)
    for (const std::string& cell : row) map += (map.empty() ? "" : ",") + cell;
  return map;
}

}  // namespace boardtest
