#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace motion {

// A list of notice listeners with ids for removal. Dispatch works on a copy, so a listener may
// add or remove listeners (itself included) while it runs.
template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  int add(Fn fn) {
    if (!fn) return 0;
    entries_.emplace_back(++lastId_, std::move(fn));
    return lastId_;
  }
  bool remove(int id) {
    return std::erase_if(entries_, [id](const auto& e) { return e.first == id; }) > 0;
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  void notify(Args... args) const {
    if (entries_.empty()) return;
    const auto copy = entries_;
    for (const auto& [id, fn] : copy) {
      if (isListed(id)) fn(args...);
    }
  }

 private:
  bool isListed(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e.first == id; });
  }

  std::vector<std::pair<int, Fn>> entries_;
  int lastId_ = 0;
};

}  // namespace motion
