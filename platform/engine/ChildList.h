#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {

class Transform;

// The children of a transform, in sibling order. Most objects have none to four (a board piece has its
// visual), so the first four sit in the transform itself; a fifth moves them all to the heap, where they stay.
class ChildList {
 public:
  using iterator = Transform**;
  using const_iterator = Transform* const*;

  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  // Takes the other's children; the other is left empty.
  ChildList(ChildList&& other) noexcept { take(other); }
  ChildList& operator=(ChildList&& other) noexcept {
    if (this != &other) {
      clear();
      heap_.clear();
      onHeap_ = false;
      take(other);
    }
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  Transform* operator[](std::size_t i) const { return data()[i]; }
  Transform*& operator[](std::size_t i) { return data()[i]; }
  Transform* at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("ChildList::at");
    return data()[i];
  }
  Transform* front() const { return data()[0]; }
  Transform* back() const { return data()[size_ - 1]; }

  void push_back(Transform* child) {
    if (onHeap_) {
      heap_.push_back(child);
    } else if (size_ < kInline) {
      inline_[size_] = child;
    } else {
      heap_.reserve(2 * kInline);
      heap_.assign(inline_.begin(), inline_.end());
      heap_.push_back(child);
      onHeap_ = true;
    }
    ++size_;
  }

  // Removes the child at it; the ones after it move up one place.
  iterator erase(iterator it) {
    std::copy(it + 1, end(), it);
    --size_;
    if (onHeap_) heap_.pop_back();
    return it;
  }

  void clear() {
    if (onHeap_) heap_.clear();
    size_ = 0;
  }

 private:
  static constexpr std::size_t kInline = 4;

  Transform** data() { return onHeap_ ? heap_.data() : inline_.data(); }
  Transform* const* data() const { return onHeap_ ? heap_.data() : inline_.data(); }

  void take(ChildList& other) {
    if (other.onHeap_) {
      heap_ = std::move(other.heap_);
      onHeap_ = true;
    } else {
      std::copy(other.inline_.begin(), other.inline_.begin() + static_cast<std::ptrdiff_t>(other.size_),
                inline_.begin());
    }
    size_ = other.size_;
    other.heap_.clear();
    other.onHeap_ = false;
    other.size_ = 0;
  }

  std::array<Transform*, kInline> inline_{};
  std::vector<Transform*> heap_;
  std::size_t size_ = 0;
  bool onHeap_ = false;
};

}  // namespace engine
