#include "board/data/ConfigAsset.h"

#include <nlohmann/json.hpp>
#include <string>

#include "board/BoardLog.h"
#include "board/data/BoardAssets.h"

namespace board {

std::optional<nlohmann::json> loadConfigAsset(std::string_view catalogueId) {
  auto text = loadBoardText(catalogueId);
  if (!text) {
    logError("configuration asset " + std::string(catalogueId) + " is missing");
    return std::nullopt;
  }
  nlohmann::json object = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    logError("configuration asset " + std::string(catalogueId) + " is no JSON object");
    return std::nullopt;
  }
  return object;
}

void readNumber(const nlohmann::json& object, std::string_view name, float& target) {
  auto it = object.find(name);
  if (it != object.end() && it->is_number()) target = it->get<float>();
}

void readNumber(const nlohmann::json& object, std::string_view name, int& target) {
  auto it = object.find(name);
  if (it != object.end() && it->is_number_integer()) target = it->get<int>();
}

}  // namespace board
