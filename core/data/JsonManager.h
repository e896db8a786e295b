#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Singleton.h"
#include "core/util/OrderedDict.h"

// Base of the records made from JSON text assets.
class JsonDate {
 public:
  virtual ~JsonDate() = default;
};

// One node of a loosely written object text (JSON whose quotes may be left out): its own text, its members by
// name and the items of a list. Resolve reads an object's members into child nodes, a list's items one by one,
// and anything else as the node's own text, without its surrounding double quotes.
class jsonValue {
 public:
  // Declared here and defaulted in the source file: a node holds containers of nodes, and clang works out the
  // implicit members of such a type too early.
  jsonValue();
  jsonValue(const jsonValue&);
  jsonValue(jsonValue&&) noexcept;
  jsonValue& operator=(const jsonValue&);
  jsonValue& operator=(jsonValue&&) noexcept;
  ~jsonValue();

  // Bounds-safe on any text: a group left open runs to the end of the text, a member without a ":" is
  // skipped, and groups nested deeper than kMaxDepth are kept as their text.
  void Resolve(std::string_view text);

  static constexpr int kMaxDepth = 64;

  std::string m_value;
  OrderedDict<std::string, jsonValue> m_dicJson;
  std::vector<jsonValue> m_listjson;

 private:
  void resolve(std::string_view text, int depth);
};

// Turns JSON text assets into typed records once and keeps them by catalogue id. A record type T
// derives from JsonDate and reads itself from the parsed object with
//   static bool fromJson(const nlohmann::json& root, T& record)
// (members by name, absent members left empty; false when the shape is wrong).
class JsonManager : public Singleton<JsonManager> {
 public:
  // True at once when the id is already kept. Otherwise the text asset of the id is loaded and
  // mapped onto a new T; a missing or empty text, malformed JSON or a wrong shape gives false, a
  // log line, and keeps nothing.
  template <class T>
  bool loadJsonData(std::string_view id) {
    if (contains(id)) return true;
    std::optional<nlohmann::json> root = parsedText(id);
    if (!root) return false;
    auto record = std::make_unique<T>();
    bool mapped = false;
    try {
      mapped = T::fromJson(*root, *record);
    } catch (const nlohmann::json::exception& error) {
      reportUnmapped(id, error.what());
      return false;
    }
    if (!mapped) {
      reportUnmapped(id, "the text does not hold the record");
      return false;
    }
    keep(id, std::move(record));
    return true;
  }

  // The record kept under the id as T, or nullptr (also when the record is of another type).
  template <class T>
  const T* GetJsonData(std::string_view id) const {
    auto it = JsonDic.find(std::string(id));
    return it == JsonDic.end() ? nullptr : dynamic_cast<const T*>(it->second.get());
  }

  // Every ";" read as ",", then the integers between the commas (empty items skipped).
  static std::vector<int> StringToList(std::string_view text);
  // The number of kept ids that contain the text, and their records in the order they were kept.
  int ContainsKeyBlurryNum(std::string_view text) const;
  std::vector<const JsonDate*> ContainsKeyBlurryList(std::string_view text) const;

  std::unordered_map<std::string, std::unique_ptr<JsonDate>> JsonDic;

 private:
  bool contains(std::string_view id) const { return JsonDic.contains(std::string(id)); }
  std::optional<nlohmann::json> parsedText(std::string_view id) const;
  static void reportUnmapped(std::string_view id, std::string_view why);
  void keep(std::string_view id, std::unique_ptr<JsonDate> record);

  std::vector<std::string> order_;
};
