// The workbook reader on arbitrary bytes, and the row writer of both forms on what it reads: a bad workbook
// may only be reported, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/util/workbook/WorkbookReader.h"
#include "devtools/tablegen/DataAssetWriter.h"
#include "devtools/tablegen/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tablegen::TableWriter sheetForm(tablegen::Form::Sheets), tableForm(tablegen::Form::Table);
  sheetForm.log = nullptr;  // float failures are expected here
  tableForm.log = nullptr;
  std::vector<WorkbookSheet> sheets;
  try {
    sheets = readWorkbookBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  for (const tablegen::TableWriter* writer : {&sheetForm, &tableForm}) {
    try {
      (void)writer->ResloveDataMul(sheets);
    } catch (const tablegen::Error&) {
    }
  }
  return 0;
}
