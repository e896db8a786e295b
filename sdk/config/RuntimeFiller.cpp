#include "sdk/config/RuntimeFiller.h"

#include <cstdint>
#include <stdexcept>

#include "sdk/CommFun.h"

namespace sdk::config {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
std::vector<T> listOf(const Json& array) {
  std::vector<T> out;
  for (const Json& element : array) {
    if constexpr (std::is_same_v<T, int>) {
      if (!element.is_number_integer()) throw std::runtime_error("mixed array");
    } else {
      if (!element.is_string()) throw std::runtime_error("mixed array");
    }
    out.push_back(element.get<T>());
  }
  return out;
}

// Sets the field from the member as the filler reads it; false when the member is skipped. Throws when the
// member does not fit the field.
bool assign(const FieldRef& field, const Json& value) {
  auto mismatch = [] { throw std::runtime_error("the field has another type"); };
  if (value.is_number_integer()) {
    if (!std::holds_alternative<int*>(field)) mismatch();
    const auto whole = value.get<std::int64_t>();
    if (whole < INT32_MIN || whole > INT32_MAX) throw std::runtime_error("out of range");
    *std::get<int*>(field) = static_cast<int>(whole);
    return true;
  }
  if (value.is_string()) {
    if (!std::holds_alternative<std::string*>(field)) mismatch();
    *std::get<std::string*>(field) = value.get<std::string>();
    return true;
  }
  if (value.is_array()) {
    if (value.empty()) return false;
    if (value.front().is_number_integer()) {
      if (!std::holds_alternative<std::vector<int>*>(field)) mismatch();
      *std::get<std::vector<int>*>(field) = listOf<int>(value);
    } else if (value.front().is_string()) {
      if (!std::holds_alternative<std::vector<std::string>*>(field)) mismatch();
      *std::get<std::vector<std::string>*>(field) = listOf<std::string>(value);
    } else {
      if (!std::holds_alternative<Json*>(field)) mismatch();
      *std::get<Json*>(field) = value;
    }
    return true;
  }
  return false;
}

}  // namespace

std::optional<Json> GetFieldValueForObj(const FieldTable& fields, const std::string& name) {
  auto it = fields.find(name);
  if (it == fields.end()) return std::nullopt;
  return std::visit([](auto* target) { return Json(*target); }, it->second);
}

bool InsertDataToObj(const FieldTable& fields, const std::string& name, const Json& value) {
  auto it = fields.find(name);
  if (it == fields.end()) return false;
  try {
    return assign(it->second, value);
  } catch (const std::exception&) {
    return false;
  }
}

void ParseDataInsertToObj(const FieldTable& fields, const Json* object) {
  if (!object || !object->is_object()) {
    CommFun::OnError(10000, "Data Is Null!");
    return;
  }
  try {
    for (const auto& [name, value] : object->items()) {
      auto it = fields.find(name);
      if (it != fields.end()) assign(it->second, value);
    }
  } catch (const std::exception& e) {
    CommFun::OnError(10000, std::string("Catch:") + e.what());
  }
}

}  // namespace sdk::config
