#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A caller waiting for a set of catalogue items of one folder group to be loaded, and what to run
// when they are. The loader keeps these per folder key and offers each item it adds under the key
// to the key's first record.
class CompleteCallBackInfo {
 public:
  using AllLoadComplete = std::function<void()>;

  CompleteCallBackInfo(std::vector<std::string> ids, AllLoadComplete callback)
      : keyList(std::move(ids)), function(std::move(callback)) {}

  // One item of the group was added. When it was the last awaited one, the callbacks of every
  // record of the group run in list order and the loader forgets the group.
  void Call(std::string_view item, std::string_view key);
  void MiniCall() const;

  std::vector<std::string> keyList;  // ids still awaited
  AllLoadComplete function;
};
