/*
 * Looks up a table's text by id as an ".asset" file below DEVTOOLS_TEST_ASSETS and gathers both
 * kinds of log line in one list shared by the whole process, which nothing here empties.
 */
#include "tests/devtools/support/TestTableSource.h"

#include "tests/devtools/support/TinyWorkbook.h"

namespace devtoolstest {

std::vector<std::string>& tableLog() {
  static std::vector<std::string> lines;
  return lines;
}

core::TableSource testTableSource() {
  return {[](std::string_view id) -> std::optional<std::string> {
            const std::filesystem::path file =
                std::filesystem::path(DEVTOOLS_TEST_ASSETS) / (std::string(id) + ".asset");
            // readFile would return an empty string for a missing file, so absence is reported
            // separately.
            if (!std::filesystem::exists(file)) return std::nullopt;
            return readFile(file);
          },
          [](std::string_view line) { tableLog().emplace_back(line); },
          [](std::string_view line) { tableLog().emplace_back(line); }};
}

}  // namespace devtoolstest
