#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A hashed table that keeps its keys in the order they were first added. Storing under a key that is
// already there replaces the value in place; erasing leaves a hole that later compaction closes. Walks take
// a copy of the keys and look each one up again, so a value may be added, replaced or erased at any time.
template <class Key, class Value>
class OrderedTable {
 public:
  Value* find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const Value* find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  bool contains(const Key& key) const { return index_.contains(key); }

  // Stores value under key, replacing what stood there (and keeping its place).
  Value& put(const Key& key, Value value) {
    if (Value* existing = find(key)) return *existing = std::move(value);
    index_.emplace(key, slots_.size());
    return slots_.emplace_back(std::in_place, key, std::move(value))->second;
  }

  bool erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    index_.erase(it);
    if (slots_.size() > 16 && index_.size() * 2 < slots_.size()) compact();
    return true;
  }

  void clear() {
    slots_.clear();
    index_.clear();
  }
  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  std::vector<Key> keys() const {
    std::vector<Key> out;
    out.reserve(index_.size());
    for (const auto& slot : slots_)
      if (slot) out.push_back(slot->first);
    return out;
  }

 private:
  void compact() {
    std::vector<std::optional<std::pair<Key, Value>>> kept;
    kept.reserve(index_.size());
    for (auto& slot : slots_)
      if (slot) {
        index_[slot->first] = kept.size();
        kept.push_back(std::move(slot));
      }
    slots_ = std::move(kept);
  }

  std::vector<std::optional<std::pair<Key, Value>>> slots_;
  std::unordered_map<Key, std::size_t> index_;
};
