#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/resource/TableAsset.h"
#include "core/util/Vectors.h"

// A four-component vector of a table cell ("Vector4" columns).
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(const Vector4&, const Vector4&) = default;
};

// The field readers of the generated row classes: each reads one field of a data-asset row as the
// generator wrote it. A missing field or a bad text gives the type's zero (an int logs like ConvertInt).
namespace core {

// A list field: rows copied from one another (Clone) share their lists.
template <class T>
using TableList = std::shared_ptr<std::vector<T>>;

int tableInt(const TableRow& row, std::string_view name);
float tableFloat(const TableRow& row, std::string_view name);
bool tableBool(const TableRow& row, std::string_view name);
std::string tableString(const TableRow& row, std::string_view name);
Vector2 tableVector2(const TableRow& row, std::string_view name);
Vector3 tableVector3(const TableRow& row, std::string_view name);
Vector4 tableVector4(const TableRow& row, std::string_view name);
TableList<int> tableIntList(const TableRow& row, std::string_view name);      // eight hex digits per value
TableList<bool> tableBoolList(const TableRow& row, std::string_view name);    // "01" or "00" per value
TableList<float> tableFloatList(const TableRow& row, std::string_view name);  // one item per value
TableList<std::string> tableStringList(const TableRow& row, std::string_view name);
TableList<Vector2> tableVector2List(const TableRow& row, std::string_view name);
TableList<Vector3> tableVector3List(const TableRow& row, std::string_view name);
TableList<Vector4> tableVector4List(const TableRow& row, std::string_view name);

}  // namespace core
