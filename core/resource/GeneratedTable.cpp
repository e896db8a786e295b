/*
 * Connects the generated tables to the resource loader: a table asks for text by catalogue id, and
 * an absent loader or data asset becomes nullopt, which the table reports as a missing asset.
 */
#include "core/resource/GeneratedTable.h"

#include "core/resource/LoadManager.h"
#include "core/resource/ResourceLog.h"
#include "platform/engine/Log.h"

namespace core {

TableSource loaderTableSource() {
  return {[](std::string_view id) -> std::optional<std::string> {
            LoadManager* loader = LoadManager::existing();
            if (!loader) return std::nullopt;
            std::shared_ptr<const DataAsset> asset = loader->LoadScriptableObjec(id);
            if (!asset) return std::nullopt;
            return asset->text;
          },
          [](std::string_view line) { resourceDebugLog(line); },
          [](std::string_view line) { engine::logError(std::string(line)); }};
}

unsigned nextTableVersion() {
  // Incremented before it is returned, so the first number is 1 and differs from the 0 a table
  // starts with.
  static unsigned last = 0;
  return ++last;
}

TableParseResult parseDataTable(std::string_view text, TableForm form) {
  return form == TableForm::Sheets ? parseSheetTable(text) : parseTableAsset(text);
}

}  // namespace core
