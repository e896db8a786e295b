#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A list whose first N elements sit in the list itself; the element after those moves them all to the heap,
// where they stay. For the short lists every object carries (its components, its children), which would
// otherwise each make a heap block. Elements keep their order through removals. Clearing or destroying the
// list destroys its elements first to last, each while the list still holds it, as a vector's are.
// Pointers and iterators into the list stay good until an element is added or removed.
template <class T, std::size_t N>
class InlineList {
 public:
  using iterator = T*;
  using const_iterator = const T*;

  InlineList() = default;
  // The elements of [first, last), in order.
  InlineList(const T* first, const T* last) {
    const auto count = static_cast<std::size_t>(last - first);
    if (count > N) {
      heap_.assign(first, last);
      onHeap_ = true;
    } else {
      std::copy(first, last, inline_.begin());
    }
    size_ = count;
  }
  InlineList(const InlineList&) = delete;
  InlineList& operator=(const InlineList&) = delete;
  // Takes the other's elements; the other is left empty.
  InlineList(InlineList&& other) noexcept { take(other); }
  InlineList& operator=(InlineList&& other) noexcept {
    if (this != &other) {
      clear();
      heap_ = {};
      onHeap_ = false;
      take(other);
    }
    return *this;
  }
  ~InlineList() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  const T& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("InlineList::at");
    return data()[i];
  }
  const T& front() const { return data()[0]; }
  const T& back() const { return data()[size_ - 1]; }

  void push_back(T element) {
    if (onHeap_) {
      heap_.push_back(std::move(element));
    } else if (size_ < N) {
      inline_[size_] = std::move(element);
    } else {
      heap_.reserve(2 * N);
      for (T& e : inline_) heap_.push_back(std::move(e));
      heap_.push_back(std::move(element));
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
      inline_[size_] = T{};
    return it;
  }

  void clear() {
    // Each element is destroyed in place, not reset, so that it is still held while it goes (an owning pointer
    // keeps its object while deleting it); the ones before it are empty by then.
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (T& e : *this) {
        std::destroy_at(&e);
        std::construct_at(&e);
      }
    }
    if (onHeap_) heap_.clear();
    size_ = 0;
  }

 private:
  T* data() { return onHeap_ ? heap_.data() : inline_.data(); }
  const T* data() const { return onHeap_ ? heap_.data() : inline_.data(); }

  void take(InlineList& other) {
    if (other.onHeap_) {
      heap_ = std::move(other.heap_);
      onHeap_ = true;
    } else {
      std::move(other.inline_.begin(), other.inline_.begin() + static_cast<std::ptrdiff_t>(other.size_),
                inline_.begin());
    }
    size_ = other.size_;
    other.heap_ = {};
    other.onHeap_ = false;
    other.size_ = 0;
  }

  std::array<T, N> inline_{};
  std::vector<T> heap_;
  std::size_t size_ = 0;
  bool onHeap_ = false;
};

}  // namespace engine
