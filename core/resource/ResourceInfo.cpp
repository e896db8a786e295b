#include "core/resource/ResourceInfo.h"

#include "core/resource/PackedAssets.h"
#include "core/resource/SheetTable.h"
#include "platform/engine/Log.h"

std::unordered_map<std::string, ResourceInfo> ResourceInfo::ListDic;
std::vector<std::string> ResourceInfo::ListOrder;
bool ResourceInfo::isReslove = false;

const ResourceInfo* ResourceInfo::GetId(std::string_view id) {
  if (!isReslove) {
    isReslove = true;
    for (ResourceInfo& row : Resource::load().m_sheet1) {
      auto [it, added] = ListDic.insert_or_assign(row.id, row);
      if (added) ListOrder.push_back(it->first);
    }
  }
  auto it = ListDic.find(std::string(id));
  return it == ListDic.end() ? nullptr : &it->second;
}

void ResourceInfo::resetForTest() {
  ListDic.clear();
  ListOrder.clear();
  isReslove = false;
}

std::optional<Resource> Resource::parse(std::string_view text, std::string* error) {
  core::SheetTableResult parsed = core::parseSheetTable(text);
  if (!parsed.table) {
    if (error) *error = parsed.error;
    return std::nullopt;
  }
  Resource catalogue;
  if (parsed.table->sheets.empty()) return catalogue;
  for (const core::SheetRow& cells : parsed.table->sheets.front()) {
    ResourceInfo& row = catalogue.m_sheet1.emplace_back();
    row.id = cells.get("id");
    row.type = cells.get("type");
    row.AssetBundleName = cells.get("AssetBundleName");
    row.atlas = cells.get("atlas");
    row.ScriptableObjectPath = cells.get("ScriptableObjectPath");
    row.AddressablePath = cells.get("AddressablePath");
  }
  return catalogue;
}

Resource Resource::load() {
  std::optional<std::string> text = core::readPackedAsset(PackedPath);
  if (!text) {
    engine::logError(std::string("resource catalogue ") + PackedPath + " is missing");
    return {};
  }
  std::string error;
  std::optional<Resource> catalogue = parse(*text, &error);
  if (!catalogue) {
    engine::logError(std::string("resource catalogue ") + PackedPath + " does not parse: " + error);
    return {};
  }
  return std::move(*catalogue);
}
