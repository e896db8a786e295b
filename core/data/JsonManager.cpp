#include "core/data/JsonManager.h"

#include "core/resource/LoadManager.h"
#include "core/util/ConversionOps.h"
#include "platform/engine/Log.h"

void JsonManager::resetForTest() {
  for (JsonManager* json : engine::findObjectsOfType<JsonManager>()) engine::destroyImmediate(json->object());
}

std::optional<nlohmann::json> JsonManager::parsedText(std::string_view id) const {
  std::string text = LoadManager::Instance()->LoadString(id);
  if (text.empty()) return std::nullopt;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    reportUnmapped(id, "the text is no JSON");
    return std::nullopt;
  }
  return root;
}

void JsonManager::reportUnmapped(std::string_view id, std::string_view why) {
  engine::logError("JsonManager: " + std::string(id) + " cannot be read: " + std::string(why));
}

void JsonManager::keep(std::string_view id, std::unique_ptr<JsonDate> record) {
  order_.emplace_back(id);
  JsonDic.insert_or_assign(std::string(id), std::move(record));
}

std::vector<int> JsonManager::StringToList(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(",;", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(start, end - start);
    if (!item.empty()) numbers.push_back(ConversionOps::ConvertInt(item));
    start = end + 1;
  }
  return numbers;
}

int JsonManager::ContainsKeyBlurryNum(std::string_view text) const {
  int count = 0;
  for (const std::string& id : order_)
    if (id.find(text) != std::string::npos) ++count;
  return count;
}

std::vector<const JsonDate*> JsonManager::ContainsKeyBlurryList(std::string_view text) const {
  std::vector<const JsonDate*> records;
  for (const std::string& id : order_)
    if (id.find(text) != std::string::npos) records.push_back(JsonDic.at(id).get());
  return records;
}
