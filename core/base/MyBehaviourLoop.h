#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

// Base of looped items of type T kept in static lists: grouped, and recycled by deactivating their objects.
template <class T>
class MyBehaviourLoop : public MyBehaviour {
 public:
  using Item = engine::Handle<T>;

  // The lists of each item type are cleared by engine::reset() once an item of the type was made.
  MyBehaviourLoop() {
    static const engine::ResetHook hook{"core.MyBehaviourLoop." + engine::typeName<T>(), engine::ResetLayer::Core,
                                        [] { Reset(); }};
  }

  static std::vector<Item> m_loopItems;
  static std::vector<Item> m_recycleItem;
  static std::unordered_map<std::int32_t, std::vector<Item>> m_group;

  // Appends the item to the group (created on first use) unless the group holds it.
  static void AddGroupItem(T* item, std::int32_t groupId) {
    auto& list = m_group[groupId];
    if (std::find(list.begin(), list.end(), Item(item)) == list.end()) list.emplace_back(item);
  }
  // Deactivates a live item's object and keeps it for reuse; an absent or destroyed item is ignored.
  static void RecycleItem(T* item) {
    if (!item || item->isDestroyed()) return;
    item->object().setActive(false);
    m_recycleItem.emplace_back(item);
  }
  // Group 0: every live loop item is deactivated and becomes the recycled list, and every group is forgotten.
  // Another known group: its items are recycled in order and its list emptied. An unknown group: nothing.
  static void PoolRecycle(std::int32_t group) {
    if (group == 0) {
      std::vector<Item> recycled;
      for (const Item& item : m_loopItems)
        if (T* live = item.get()) {
          live->object().setActive(false);
          recycled.push_back(item);
        }
      m_recycleItem = std::move(recycled);
      m_group.clear();
      return;
    }
    auto it = m_group.find(group);
    if (it == m_group.end()) return;
    for (const Item& item : std::vector<Item>(it->second)) RecycleItem(item.get());
    it->second.clear();
  }
  static void Reset() {
    m_loopItems.clear();
    m_recycleItem.clear();
    m_group.clear();
  }
};

template <class T>
std::vector<typename MyBehaviourLoop<T>::Item> MyBehaviourLoop<T>::m_loopItems;
template <class T>
std::vector<typename MyBehaviourLoop<T>::Item> MyBehaviourLoop<T>::m_recycleItem;
template <class T>
std::unordered_map<std::int32_t, std::vector<typename MyBehaviourLoop<T>::Item>> MyBehaviourLoop<T>::m_group;
