#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// A hashed table that keeps its keys in the order they were first added. Storing under a key that is
// already there replaces the value in place; an erased key that is stored again goes to the end.
//
// Walks (walk(), or snapshot() and current()) take a snapshot of the entries and ask current() for each one as
// its turn comes, so values may be added, replaced or erased meanwhile: an entry erased since the snapshot reads
// as gone (or as its replacement, when its key was stored again), and entries added since are not in the
// snapshot.
template <class Key, class Value>
class OrderedTable {
 public:
  struct Entry {
    Key key;
    Value value;
    bool live = true;
  };
  using Snapshot = std::vector<std::shared_ptr<Entry>>;

  Value* find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
  }
  const Value* find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
  }
  bool contains(const Key& key) const { return index_.contains(key); }

  // Stores value under key, replacing what stood there (and keeping its place).
  Value& put(const Key& key, Value value) {
    if (Value* existing = find(key)) return *existing = std::move(value);
    auto entry = std::make_shared<Entry>(Entry{key, std::move(value)});
    index_.emplace(key, entry);
    order_.push_back(entry);
    return entry->value;
  }

  bool erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    it->second->live = false;
    index_.erase(it);
    if (order_.size() > 16 && index_.size() * 2 < order_.size())
      std::erase_if(order_, [](const auto& e) { return !e->live; });
    return true;
  }

  void clear() {
    for (auto& entry : order_) entry->live = false;
    order_.clear();
    index_.clear();
  }
  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  // The live entries in order, held for one walk. Its storage comes from a spare list shared by the tables of
  // this type and goes back there when the walk ends (a frame's walks allocate nothing once warm); it does not
  // refer to the table, which may even be gone before the walk ends.
  class Held {
   public:
    explicit Held(Snapshot entries) : entries_(std::move(entries)) {}
    Held(Held&& other) noexcept = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held& operator=(Held&&) = delete;
    ~Held() {
      if (entries_.capacity() == 0) return;
      entries_.clear();
      spares().push_back(std::move(entries_));
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

   private:
    Snapshot entries_;
  };

  Held snapshot() const {
    Snapshot out;
    if (!spares().empty()) {
      out = std::move(spares().back());
      spares().pop_back();
    }
    out.reserve(index_.size());
    for (const auto& entry : order_)
      if (entry->live) out.push_back(entry);
    return Held(std::move(out));
  }
  // A walk of a snapshot: visit(entry) for each entry of it that still stands (as current() gives it), in order.
  // A table of one entry needs no snapshot: nothing can change before its only visit.
  template <class Visit>
  void walk(Visit&& visit) const {
    if (index_.size() == 1) {
      for (const auto& entry : order_) {
        if (!entry->live) continue;
        const std::shared_ptr<Entry> only = entry;  // held: the visit may erase it
        visit(only);
        return;
      }
    }
    for (const auto& seen : snapshot())
      if (const std::shared_ptr<Entry> standing = current(seen)) visit(standing);
  }

  // The entry standing now under the snapshot entry's key, or nullptr when the key is gone.
  std::shared_ptr<Entry> current(const std::shared_ptr<Entry>& entry) const {
    if (entry->live) return entry;
    auto it = index_.find(entry->key);
    return it == index_.end() ? nullptr : it->second;
  }

 private:
  static std::vector<Snapshot>& spares() {
    thread_local std::vector<Snapshot> lists;
    return lists;
  }

  std::vector<std::shared_ptr<Entry>> order_;  // erased entries linger until the next compaction
  std::unordered_map<Key, std::shared_ptr<Entry>> index_;
};
