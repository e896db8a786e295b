// The hand-written members of the generated ResourceInfo and Resource (see ResourceInfoMembers.h).
#include "core/resource/ResourceInfo.h"

#include "core/resource/PackedAssets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

std::unordered_map<std::string, ResourceInfo> ResourceInfo::ListDic;
std::vector<std::string> ResourceInfo::ListOrder;
bool ResourceInfo::isReslove = false;

namespace {
const engine::ResetHook resetResourceInfo{"core.ResourceInfo", engine::ResetLayer::Core,
                                          [] { ResourceInfo::resetForTest(); }};
}  // namespace

// The returned pointer stays good while other rows are added, because the map does not move its
// elements, and ends when ListDic is cleared.
const ResourceInfo* ResourceInfo::GetId(std::string_view id) {
  if (!isReslove) {
    // Set before reading, so a catalogue that fails to load is not tried again on each lookup.
    isReslove = true;
    for (ResourceInfo& row : Resource::load().m_sheet1) {
      auto [it, added] = ListDic.insert_or_assign(row.id, row);
      // Only a new id is appended: rows a, b, a give the order a, b, while ListDic holds the third
      // row for a.
      if (added) ListOrder.push_back(it->first);
    }
  }
  auto it = ListDic.find(std::string(id));
  return it == ListDic.end() ? nullptr : &it->second;
}

// All three go together: a flag left true would leave the index empty for good.
void ResourceInfo::resetForTest() {
  ListDic.clear();
  ListOrder.clear();
  isReslove = false;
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
