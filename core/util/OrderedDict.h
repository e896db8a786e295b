#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A dictionary that enumerates its entries in the order they were first added, which the text
// formats rely on. Lookups are linear: the dictionaries here hold a handful of entries.
template <class Key, class Value>
class OrderedDict {
 public:
  using Entry = std::pair<Key, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedDict() = default;
  OrderedDict(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) (*this)[e.first] = e.second;
  }

  Value& operator[](const Key& key) {
    if (auto it = find(key); it != end()) return it->second;
    return entries_.emplace_back(key, Value{}).second;
  }
  // Adds the entry only when the key is new; tells whether it did.
  bool tryAdd(const Key& key, Value value) {
    if (contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  iterator find(const Key& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  const_iterator find(const Key& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  bool contains(const Key& key) const { return find(key) != end(); }
  bool erase(const Key& key) {
    auto it = find(key);
    if (it == end()) return false;
    entries_.erase(it);
    return true;
  }
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// Outside the class, so that a dictionary may hold values of its own enclosing type (a tree node's children):
// a defaulted friend would need the entry type complete where the dictionary is declared.
template <class Key, class Value>
bool operator==(const OrderedDict<Key, Value>& a, const OrderedDict<Key, Value>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

using StringDict = OrderedDict<std::string, std::string>;
