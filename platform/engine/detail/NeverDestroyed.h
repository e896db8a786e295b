#pragma once

namespace engine::detail {

// A process-wide object of the engine's, built in place at compile time and never destroyed (objects may outlive
// the order of static destruction). Declare it `constinit`: it is then in place before any static initialiser
// runs, so one elsewhere may reach it too. T needs a constexpr default constructor. The engine reaches these on
// nearly every call; held in place, a use is a plain access, with nothing to test and no pointer to follow.
template <class T>
class NeverDestroyed {
 public:
  constexpr NeverDestroyed() : value_() {}
  ~NeverDestroyed() {}  // NOLINT: on purpose not `= default`, which would destroy the value
  NeverDestroyed(const NeverDestroyed&) = delete;
  NeverDestroyed& operator=(const NeverDestroyed&) = delete;

  T& get() { return value_; }

 private:
  union {
    T value_;
  };
};

}  // namespace engine::detail
