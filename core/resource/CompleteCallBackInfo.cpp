#include "core/resource/CompleteCallBackInfo.h"

#include <algorithm>
#include <memory>

#include "core/resource/LoadManager.h"

void CompleteCallBackInfo::Call(std::string_view item, std::string_view key) {
  auto awaited = std::find(keyList.begin(), keyList.end(), item);
  if (awaited == keyList.end()) return;
  keyList.erase(awaited);
  if (!keyList.empty()) return;

  LoadManager* loader = LoadManager::existing();
  if (!loader) return;
  std::string group(key);
  // The group's first record takes the item too (it returns at once when it is this record).
  if (auto it = loader->loadCompletes.find(group); it != loader->loadCompletes.end() && !it->second.empty()) {
    std::shared_ptr<CompleteCallBackInfo> first = it->second.front();
    if (first.get() != this) first->Call(item, key);
  }
  // That call may have completed the group already; the records are copied because this record
  // goes away with the group.
  if (!group.empty()) {
    if (auto it = loader->loadCompletes.find(group); it != loader->loadCompletes.end()) {
      std::vector<std::shared_ptr<CompleteCallBackInfo>> records = it->second;
      for (const auto& record : records)
        if (record->function) record->function();
    }
  }
  loader->RemoveCompleteCallBack(group);
}

void CompleteCallBackInfo::MiniCall() const {
  if (function) function();
}
