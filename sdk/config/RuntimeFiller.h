#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// The filler that copies the members of a JSON object into same-named fields: a record (or a class's static
// fields) names its fields in a table of name to field. Main thread only.
namespace sdk::config {

using FieldRef =
    std::variant<int*, std::string*, std::vector<int>*, std::vector<std::string>*, nlohmann::ordered_json*>;
using FieldTable = std::map<std::string, FieldRef>;

// The field's value as JSON, none when the table has no such field.
std::optional<nlohmann::ordered_json> GetFieldValueForObj(const FieldTable& fields, const std::string& name);
// Sets the field from a value of its own type; false (nothing set) when there is no such field or the value
// has another type.
bool InsertDataToObj(const FieldTable& fields, const std::string& name, const nlohmann::ordered_json& value);

// Copies the members in their order: an integer into a whole-number field, a text into a text field, a
// non-empty array by its first element (integers: a list of whole numbers, texts: a list of texts, else the
// array itself); empty arrays, floats, booleans, objects and nulls are skipped, as are members without a
// field. No object: CommFun::OnError(10000, "Data Is Null!"). A member that does not fit its field (another
// type, a mixed array) ends the copy with CommFun::OnError(10000, "Catch:" + why); members before it stay.
void ParseDataInsertToObj(const FieldTable& fields, const nlohmann::ordered_json* object);

}  // namespace sdk::config
