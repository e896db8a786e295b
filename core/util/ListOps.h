/*
 * Adds to, merges, filters, compares and splits vectors, with operator== deciding which entries
 * are the same. AddList turns away absent and repeated entries, and MergeList sends its entries
 * through it, while AddDicList checks only for repeats. Lookups are linear searches, so work on
 * two lists grows with the product of their sizes.
 */
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/util/OrderedDict.h"

// Whether an entry counts as present: a pointer or handle that is set (and, for handles, alive);
// any plain value always.
template <class T>
bool isPresentEntry(const T& entry) {
  if constexpr (std::is_pointer_v<T>) {
    return entry != nullptr;
  } else if constexpr (requires { entry.alive(); }) {
    // Tested before the conversion to bool, so a handle that offers both is judged by whether it
    // is alive.
    return entry.alive();
  } else if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>) {
    // Arithmetic types are kept out of this branch, or a 0 in a list of numbers would count as
    // absent.
    return static_cast<bool>(entry);
  } else {
    return true;
  }
}

// List and dictionary-of-list operations, generic over the entry type. Shared by both libraries.
struct ListOps {
  template <class T>
  static void AddList(std::vector<T>& list, const T& entry) {
    if (isPresentEntry(entry) && std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
  }
  template <class T>
  static void MergeList(const std::vector<T>& list1, std::vector<T>& list2) {
    // Working on a copy keeps the loop valid even when both arguments are the same vector. Entries
    // of list2 stay in front: merging {1, 2} into {2, 3} gives {2, 3, 1}.
    std::vector<T> merged = list2;
    for (const auto& entry : list1) AddList(merged, entry);
    list2 = std::move(merged);
  }
  template <class T>
  static std::vector<T> RemoveList(const std::vector<T>& list1, const std::vector<T>& list2) {
    std::vector<T> kept;
    for (const auto& entry : list1) {
      if (std::find(list2.begin(), list2.end(), entry) == list2.end()) kept.push_back(entry);
    }
    return kept;
  }
  template <class T>
  static std::vector<T> RemoveListTiem(const std::vector<T>& list, const T& entry) {
    // Drops every equal entry, whereas RemoveDicList takes out just the first.
    std::vector<T> kept;
    for (const auto& e : list) {
      if (!(e == entry)) kept.push_back(e);
    }
    return kept;
  }
  template <class T>
  static bool IsContainsListList(const std::vector<T>& list1, const std::vector<T>& list2) {
    // One shared entry is enough, so an empty list on either side gives false.
    return std::any_of(list1.begin(), list1.end(),
                       [&](const T& e) { return std::find(list2.begin(), list2.end(), e) != list2.end(); });
  }
  template <class T>
  static bool IsContainsListList2(const std::vector<T>& list1, const std::vector<T>& list2) {
    // Here list1 must hold all of list2, in whatever order or number, so an empty list2 gives
    // true.
    return std::all_of(list2.begin(), list2.end(),
                       [&](const T& e) { return std::find(list1.begin(), list1.end(), e) != list1.end(); });
  }
  template <class Key, class T>
  static void AddDicList(const Key& key, const T& entry, OrderedDict<Key, std::vector<T>>& dict) {
    auto& list = dict[key];
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
  }
  template <class Key, class T>
  static void RemoveDicList(const Key& key, const T& entry, OrderedDict<Key, std::vector<T>>& dict) {
    auto it = dict.find(key);
    if (it == dict.end()) return;
    auto& list = it->second;
    // One erase is enough for lists filled by AddDicList, which holds no entry twice. The key
    // stays, even with an emptied list.
    if (auto at = std::find(list.begin(), list.end(), entry); at != list.end()) list.erase(at);
  }
  static std::vector<int> ListOrderbyDescending(std::vector<int> list) {
    std::stable_sort(list.begin(), list.end(), [](int a, int b) { return a > b; });
    return list;
  }
  // Entry i goes to list i modulo count; a count below 1 gives no lists.
  static std::vector<std::vector<int>> SplitListInt(const std::vector<int>& list, int count) {
    std::vector<std::vector<int>> parts(count > 0 ? static_cast<std::size_t>(count) : 0);
    // Leaves before the modulo below could divide by 0. With count 2, {1, 2, 3, 4, 5} is dealt out
    // as {1, 3, 5} and {2, 4}.
    if (parts.empty()) return parts;
    for (std::size_t i = 0; i < list.size(); ++i) parts[i % parts.size()].push_back(list[i]);
    return parts;
  }
};
