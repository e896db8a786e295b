/*
 * Converts the text cells of a TableRow into typed values. Scalars and single vectors go through
 * get, where a missing field arrives as empty text. Most lists convert the row's separate items
 * through itemsOf, but int and bool lists decode one packed hex text instead. The list functions
 * return a newly made list, empty rather than null when there is nothing to read.
 */
#include "core/resource/TableCells.h"

#include "core/util/ConversionOps.h"
#include "core/util/workbook/CellText.h"

namespace core {
namespace {

// Text that toFloat cannot read counts as 0, which also covers missing vector components.
float floatOf(std::string_view text) {
  return cells::toFloat(text).value_or(0.0f);
}

// The value of "key: " inside a vector text "{x: 1, y: 2}"; empty when the key is missing.
std::string_view component(std::string_view vector, std::string_view key) {
  std::string marker = std::string(key) + ": ";
  std::size_t at = vector.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = vector.substr(at + marker.size());
  // Stops at the comma or closing brace: for key y, "{x: 1, y: 2}" gives "2". With neither
  // present, the rest of the text is taken.
  std::size_t end = rest.find_first_of(",}");
  return rest.substr(0, end);
}

// Reads all four components whatever the target size, so the narrower vector readers can share it
// and drop the surplus.
Vector4 vectorOf(std::string_view text) {
  return {floatOf(component(text, "x")), floatOf(component(text, "y")), floatOf(component(text, "z")),
          floatOf(component(text, "w"))};
}

// Works on the stored items and not on the comma-joined value, which would cut a vector such as
// "{x: 1, y: 2}" in two.
template <class T, class Convert>
TableList<T> itemsOf(const TableRow& row, std::string_view name, Convert convert) {
  auto list = std::make_shared<std::vector<T>>();
  for (const std::string& item : row.list(name)) list->push_back(convert(item));
  return list;
}

}  // namespace

int tableInt(const TableRow& row, std::string_view name) {
  return ConversionOps::ConvertInt(row.get(name));
}
float tableFloat(const TableRow& row, std::string_view name) {
  return floatOf(row.get(name));
}
bool tableBool(const TableRow& row, std::string_view name) {
  return ConversionOps::ConvertBool(row.get(name));
}
std::string tableString(const TableRow& row, std::string_view name) {
  return std::string(row.get(name));
}
Vector2 tableVector2(const TableRow& row, std::string_view name) {
  Vector4 v = vectorOf(row.get(name));
  return {v.x, v.y};
}
Vector3 tableVector3(const TableRow& row, std::string_view name) {
  Vector4 v = vectorOf(row.get(name));
  return {v.x, v.y, v.z};
}
Vector4 tableVector4(const TableRow& row, std::string_view name) {
  return vectorOf(row.get(name));
}

// Each int takes 8 hex digits: "2c010000" holds the bytes 2c 01 00 00 and gives 0x012c, or 300,
// and "ffffffff" gives -1. A tail shorter than 8 digits is ignored.
TableList<int> tableIntList(const TableRow& row, std::string_view name) {
  auto list = std::make_shared<std::vector<int>>();
  std::string_view text = row.get(name);
  for (std::size_t at = 0; at + 8 <= text.size(); at += 8) {
    std::uint32_t value = 0;
    bool ok = true;
    for (int pair = 3; pair >= 0; --pair) {  // the bytes are written lowest first
      int high = cells::hexDigit(text[at + 2 * pair]);
      int low = cells::hexDigit(text[at + 2 * pair + 1]);
      ok = ok && high >= 0 && low >= 0;
      value = (value << 8) | static_cast<std::uint32_t>((high << 4) | low);
    }
    // A group with a bad digit becomes 0 instead of being dropped, so later values keep their
    // index.
    list->push_back(ok ? static_cast<int>(value) : 0);
  }
  return list;
}

// Takes two characters per value: "0100" gives true, false. Any pair other than "01" is false, and
// a single leftover character is ignored.
TableList<bool> tableBoolList(const TableRow& row, std::string_view name) {
  auto list = std::make_shared<std::vector<bool>>();
  std::string_view text = row.get(name);
  for (std::size_t at = 0; at + 2 <= text.size(); at += 2) list->push_back(text.substr(at, 2) == "01");
  return list;
}

TableList<float> tableFloatList(const TableRow& row, std::string_view name) {
  return itemsOf<float>(row, name, [](const std::string& item) { return floatOf(item); });
}
// A text item that contains a comma stays one entry, because the items are never split again.
TableList<std::string> tableStringList(const TableRow& row, std::string_view name) {
  return itemsOf<std::string>(row, name, [](const std::string& item) { return item; });
}
TableList<Vector2> tableVector2List(const TableRow& row, std::string_view name) {
  // Each item is a complete vector text; components it lacks become 0.
  return itemsOf<Vector2>(row, name, [](const std::string& item) {
    Vector4 v = vectorOf(item);
    return Vector2{v.x, v.y};
  });
}
TableList<Vector3> tableVector3List(const TableRow& row, std::string_view name) {
  return itemsOf<Vector3>(row, name, [](const std::string& item) {
    Vector4 v = vectorOf(item);
    return Vector3{v.x, v.y, v.z};
  });
}
TableList<Vector4> tableVector4List(const TableRow& row, std::string_view name) {
  return itemsOf<Vector4>(row, name, [](const std::string& item) { return vectorOf(item); });
}

}  // namespace core
