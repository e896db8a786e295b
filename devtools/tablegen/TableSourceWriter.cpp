#include "devtools/tablegen/TableSourceWriter.h"

#include "devtools/tablegen/Error.h"
#include "devtools/tablegen/SourceSafety.h"

namespace tablegen {
namespace {

struct Column {
  std::string caption, name, type;
};

std::vector<Column> columnsOf(const Sheet& sheet) {
  if (sheet.size() < 3) throw Error("the sheet needs a caption, a name and a type row");
  std::vector<Column> columns;
  for (std::size_t i = 0; i < sheet[0].size(); ++i) {
    Column column{sheet[0][i], i < sheet[1].size() ? sheet[1][i] : "", i < sheet[2].size() ? sheet[2][i] : ""};
    requireIdentifier("field", column.name);
    if (!isTableType(column.type))
      throw Error("field " + column.name + " has the type \"" + column.type + "\", which is none of the fourteen");
    columns.push_back(std::move(column));
  }
  return columns;
}

bool hasIntId(const std::vector<Column>& columns) {
  for (const Column& column : columns)
    if (column.name == "m_Id") return column.type == "int";
  return false;
}

struct TypeInfo {
  std::string_view table;
  std::string_view cpp;
  std::string_view init;
  std::string_view reader;
};

constexpr TypeInfo kTypeInfo[] = {
    {"int", "int", " = 0", "tableInt"},
    {"string", "std::string", "", "tableString"},
    {"float", "float", " = 0", "tableFloat"},
    {"bool", "bool", " = false", "tableBool"},
    {"Vector2", "Vector2", "{}", "tableVector2"},
    {"Vector3", "Vector3", "{}", "tableVector3"},
    {"Vector4", "Vector4", "{}", "tableVector4"},
    {"List<int>", "core::TableList<int>", "", "tableIntList"},
    {"List<float>", "core::TableList<float>", "", "tableFloatList"},
    {"List<string>", "core::TableList<std::string>", "", "tableStringList"},
    {"List<bool>", "core::TableList<bool>", "", "tableBoolList"},
    {"List<Vector2>", "core::TableList<Vector2>", "", "tableVector2List"},
    {"List<Vector3>", "core::TableList<Vector3>", "", "tableVector3List"},
    {"List<Vector4>", "core::TableList<Vector4>", "", "tableVector4List"},
};

const TypeInfo& typeInfo(std::string_view type) {
  for (const TypeInfo& info : kTypeInfo)
    if (info.table == type) return info;
  throw Error("the type \"" + std::string(type) + "\" is none of the fourteen");
}

void append(Lines& to, const Lines& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

std::string cppType(std::string_view type) {
  return std::string(typeInfo(type).cpp);
}

GeneratedSource WriteFun(const TableWriter& form, const Sheet& sheet, const std::string& name, int sheetCount,
                         const TableClassOptions& options) {
  (void)sheetCount;
  GeneratedSource out;
  if (!hasIntId(columnsOf(sheet))) return out;
  const std::string row = name + "Info";
  const bool table = form.form() == Form::Table;
  auto wanted = [&](const std::string& accessor) { return !options.handWritten.contains(accessor); };
  Lines& h = out.header;
  Lines& c = out.source;

  if (wanted("GetInfoById")) {
    h.push_back("  // 根据ID获取信息");
    h.push_back("  static const " + row + "* GetInfoById(int id);");
    c.insert(c.end(),
             {"const " + row + "* " + row + "::GetInfoById(int id) {", "  return table().GetInfoById(id);", "}", ""});
  }
  if (table && wanted("GetInfoBySheetId")) {
    h.push_back("  // 根据表格ID获取信息");
    h.push_back("  static const " + row + "* GetInfoBySheetId(int sheet, int id);");
    c.insert(c.end(), {"const " + row + "* " + row + "::GetInfoBySheetId(int sheet, int id) {",
                       "  return table().GetInfoBySheetId(sheet, id);", "}", ""});
  }
  if (wanted("GetAllInfo")) {
    h.push_back("  // 根据一个表全部信息");
    h.push_back("  static std::vector<" + row + "> GetAllInfo(int index = 1);");
    c.insert(c.end(), {"std::vector<" + row + "> " + row + "::GetAllInfo(int index) {",
                       "  return table().GetAllInfo(index);", "}", ""});
  }
  if (wanted("GetDic")) {
    h.push_back("  // 获取一个表的字典");
    h.push_back("  static const core::TableDic<" + row + ">& GetDic(int index = 1);");
    c.insert(c.end(), {"const core::TableDic<" + row + ">& " + row + "::GetDic(int index) {",
                       "  return table().GetDic(index);", "}", ""});
  }
  if (wanted("isReslove")) {
    h.push_back("  // 释放解析过");
    h.push_back("  static bool isReslove();");
    c.insert(c.end(), {"bool " + row + "::isReslove() {", "  return table().isReslove;", "}", ""});
  }
  c.insert(c.end(), {"void " + row + "::Reslove() {", "  table().Reslove();", "}", ""});
  c.insert(c.end(), {"core::GeneratedTable<" + row + ">& " + row + "::table() {",
                     "  static core::GeneratedTable<" + row + "> rows(" + quotedLiteral(name) +
                         ", core::TableForm::" + (table ? "Table" : "Sheets") + ", " + options.sourceExpression + ");",
                     "  return rows;", "}", ""});
  // Registered while the program starts, so engine::reset() never meets a registration of its own run.
  c.insert(c.end(), {"struct " + row + "TableReset {", "  static void run() { " + row + "::table().reset(); }", "};",
                     "", "namespace {",
                     "const engine::ResetHook resetTable{" + quotedLiteral("table." + name) +
                         ", engine::ResetLayer::" + options.resetLayer + ", &" + row + "TableReset::run};",
                     "}  // namespace", ""});
  return out;
}

GeneratedSource WriteCSScript(const TableWriter& form, const Sheet& sheet, const std::string& name, int sheetCount,
                              const TableClassOptions& options) {
  requireIdentifier("table", name);
  const std::vector<Column> columns = columnsOf(sheet);
  const bool table = form.form() == Form::Table;
  const bool accessors = hasIntId(columns);
  const std::string row = name + "Info";
  GeneratedSource out;
  Lines& h = out.header;
  Lines& c = out.source;

  h.insert(h.end(),
           {"#pragma once", "",
            "// Generated at build time by tablegen from the workbook table " + quotedLiteral(name) + "; do not edit.",
            "", "#include <optional>", "#include <string>", "#include <string_view>", "#include <vector>", "",
            "#include \"core/resource/GeneratedTable.h\"", "#include \"core/resource/TableCells.h\""});
  if (!options.sourceHeader.empty()) h.push_back("#include \"" + options.sourceHeader + "\"");
  for (const std::string& include : options.includes) h.push_back("#include \"" + include + "\"");
  h.push_back("");
  h.push_back("class " + row + " {");
  h.push_back(" public:");
  for (const Column& column : columns) {
    const TypeInfo& info = typeInfo(column.type);
    h.push_back("  // " + commentText(column.caption));
    h.push_back("  " + std::string(info.cpp) + " " + column.name + std::string(info.init) + ";");
  }
  h.push_back("");
  h.push_back("  // The inspector captions of the fields, in column order.");
  std::string captions = "  static constexpr const char* Captions[] = {";
  for (std::size_t i = 0; i < columns.size(); ++i) captions += (i ? ", " : "") + quotedLiteral(columns[i].caption);
  h.push_back(captions + "};");
  h.push_back("");
  h.push_back("  // One row of the data asset.");
  h.push_back("  static " + row + " fromTableRow(const core::TableRow& row);");
  GeneratedSource fun = WriteFun(form, sheet, name, sheetCount, options);
  if (accessors) {
    h.push_back("");
    append(h, fun.header);
    if (table && !options.handWritten.contains("Clone")) {
      h.push_back("  // A new row with every field copied (list fields shared with info).");
      h.push_back("  static " + row + " Clone(const " + row + "& info);");
    }
  }
  if (!options.rowMembers.empty()) {
    h.push_back("");
    h.push_back("#include \"" + options.rowMembers + "\"");
  }
  if (accessors) {
    h.insert(h.end(), {"", " private:", "  friend struct " + row + "TableReset;", "  static void Reslove();",
                       "  static core::GeneratedTable<" + row + ">& table();"});
  }
  h.push_back("};");
  h.push_back("");

  std::string holder = "std::vector<" + row + ">";
  if (table) {
    h.insert(h.end(),
             {"// One sheet of the table.", "struct List" + row + " {", "  std::vector<" + row + "> list;", "};", ""});
  }
  h.push_back("// The data asset " + quotedLiteral(name) + ".");
  h.push_back("struct " + name + " {");
  if (table) {
    h.push_back("  std::vector<List" + row + "> table;");
  } else {
    for (int s = 1; s <= std::max(sheetCount, 1); ++s)
      h.push_back("  " + holder + " m_sheet" + std::to_string(s) + ";");
  }
  h.push_back("");
  h.push_back(
      "  // The table in a text of the data-asset form; nothing (and the reason) when the text does not parse.");
  h.push_back("  static std::optional<" + name + "> parse(std::string_view text, std::string* error = nullptr);");
  if (!options.tableMembers.empty()) {
    h.push_back("");
    h.push_back("#include \"" + options.tableMembers + "\"");
  }
  h.push_back("};");

  c.insert(c.end(),
           {"// Generated at build time by tablegen from the workbook table " + quotedLiteral(name) + "; do not edit.",
            "", "#include \"" + options.includePath + "\"", ""});
  c.insert(c.end(), {"#include \"platform/engine/Reset.h\"", ""});
  c.push_back(row + " " + row + "::fromTableRow(const core::TableRow& row) {");
  c.push_back("  " + row + " info;");
  for (const Column& column : columns)
    c.push_back("  info." + column.name + " = core::" + std::string(typeInfo(column.type).reader) + "(row, " +
                quotedLiteral(column.name) + ");");
  c.insert(c.end(), {"  return info;", "}", ""});
  if (accessors) {
    append(c, fun.source);
    if (table && !options.handWritten.contains("Clone"))
      c.insert(c.end(), {row + " " + row + "::Clone(const " + row + "& info) {", "  return info;", "}", ""});
  }
  c.push_back("std::optional<" + name + "> " + name + "::parse(std::string_view text, std::string* error) {");
  c.push_back("  core::TableParseResult parsed = core::parseDataTable(text, core::TableForm::" +
              std::string(table ? "Table" : "Sheets") + ");");
  c.insert(c.end(), {"  if (!parsed.table) {", "    if (error) *error = parsed.error;", "    return std::nullopt;",
                     "  }", "  " + name + " asset;"});
  if (table) {
    c.insert(c.end(),
             {"  for (const core::TableSheet& sheet : parsed.table->sheets) {",
              "    List" + row + "& rows = asset.table.emplace_back();",
              "    for (const core::TableRow& cells : sheet) rows.list.push_back(" + row + "::fromTableRow(cells));",
              "  }"});
  } else {
    for (int s = 1; s <= std::max(sheetCount, 1); ++s)
      c.insert(c.end(), {"  if (parsed.table->sheets.size() >= " + std::to_string(s) + ")",
                         "    for (const core::TableRow& cells : parsed.table->sheets[" + std::to_string(s - 1) + "])",
                         "      asset.m_sheet" + std::to_string(s) + ".push_back(" + row + "::fromTableRow(cells));"});
  }
  c.insert(c.end(), {"  return asset;", "}"});
  return out;
}

}  // namespace tablegen
