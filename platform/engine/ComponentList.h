#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// The components an object owns, in the order they were added. Most objects carry one to four, so the first
// four sit in the object itself; a fifth moves them all to the heap, where they stay. Elements keep their order
// through removals, and go first to last when the list is destroyed or cleared, as a vector's do.
class ComponentList {
 public:
  using Owned = std::unique_ptr<Component>;
  using iterator = Owned*;
  using const_iterator = const Owned*;

  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  Owned& operator[](std::size_t i) { return data()[i]; }
  const Owned& operator[](std::size_t i) const { return data()[i]; }

  void push_back(Owned component) {
    if (onHeap_) {
      heap_.push_back(std::move(component));
    } else if (size_ < kInline) {
      inline_[size_] = std::move(component);
    } else {
      heap_.reserve(2 * kInline);
      for (Owned& c : inline_) heap_.push_back(std::move(c));
      heap_.push_back(std::move(component));
      onHeap_ = true;
    }
    ++size_;
  }

  // Removes the element at it; the ones after it move up one place.
  iterator erase(iterator it) {
    std::move(it + 1, end(), it);
    --size_;
    if (onHeap_)
      heap_.pop_back();
    else
      inline_[size_].reset();
    return it;
  }

  // Each element is deleted while it still holds its component, as a vector's elements are destroyed.
  void clear() {
    for (Owned& c : *this) {
      delete c.get();
      (void)c.release();
    }
    if (onHeap_) heap_.clear();
    size_ = 0;
  }

 private:
  static constexpr std::size_t kInline = 4;

  Owned* data() { return onHeap_ ? heap_.data() : inline_.data(); }
  const Owned* data() const { return onHeap_ ? heap_.data() : inline_.data(); }

  std::array<Owned, kInline> inline_{};
  std::vector<Owned> heap_;
  std::size_t size_ = 0;
  bool onHeap_ = false;
};

}  // namespace engine
