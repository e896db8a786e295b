#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// Listeners of a widget event (a click, a value change), added and removed at run time. A listener may
// add or remove listeners while it runs; the change counts from the next invoke.
template <class... Args>
class Listeners {
 public:
  using Function = std::function<void(Args...)>;
  using Id = int;

  Id add(Function f) {
    entries_.push_back({++lastId_, std::move(f)});
    return lastId_;
  }
  void remove(Id id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void removeAll() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  void invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (e.function) e.function(args...);
  }

 private:
  struct Entry {
    Id id;
    Function function;
  };
  std::vector<Entry> entries_;
  Id lastId_ = 0;
};

}  // namespace ui
