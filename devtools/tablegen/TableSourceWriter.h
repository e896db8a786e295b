#pragma once

#include <set>
#include <string>
#include <vector>

#include "devtools/tablegen/DataAssetWriter.h"

// The C++ source of a workbook table: the row class NameInfo (one public field per column of the first
// sheet, the field readers and the static accessors), in the table form the sheet class ListNameInfo, and the
// table class Name that holds the data asset's rows. The accessors read the data asset once, on first use,
// through core::GeneratedTable. A table without an int column m_Id gets no accessors.
namespace tablegen {

struct TableClassOptions {
  std::string includePath;            // how the generated header is included ("board/data/levelInfo.h")
  std::string rowMembers;             // a header of hand-added members, included in the row class body
  std::string tableMembers;           // the same for the table class
  std::vector<std::string> includes;  // headers the hand-added members need, included before the classes
  std::set<std::string> handWritten;  // accessors that the hand-added members declare instead
  std::string sourceExpression = "core::loaderTableSource()";  // the core::TableSource of the table
  std::string sourceHeader;         // the header that declares it (the generated header includes it)
  std::string resetLayer = "Core";  // engine::ResetLayer of the table's state
};

struct GeneratedSource {
  Lines header;
  Lines source;
};

// The C++ type of a column type; throws Error for a type outside the fourteen.
std::string cppType(std::string_view type);

// The whole source. The names and types come from rows 1 and 2 of the sheet, captions from row 0; a name
// or type that cannot stand in C++ throws Error. sheetCount only shapes the sheet-list form.
GeneratedSource WriteCSScript(const TableWriter& form, const Sheet& sheet, const std::string& name, int sheetCount,
                              const TableClassOptions& options);
// The accessors of the row class: declarations and definitions.
GeneratedSource WriteFun(const TableWriter& form, const Sheet& sheet, const std::string& name, int sheetCount,
                         const TableClassOptions& options);

}  // namespace tablegen
