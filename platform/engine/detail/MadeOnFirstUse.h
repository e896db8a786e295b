#pragma once

namespace engine::detail {

// A process-wide object of the engine's, made on first use and never destroyed (objects may outlive the order
// of static destruction). Declare it `constinit`: the pointer is then set before any static initialiser runs,
// so one elsewhere may reach the object too. The engine asks for these on nearly every call, so the test for
// "made yet" is inline and the making is not.
template <class T>
class MadeOnFirstUse {
 public:
  constexpr MadeOnFirstUse() = default;
  MadeOnFirstUse(const MadeOnFirstUse&) = delete;
  MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

  T& get() { return made_ ? *made_ : make(); }

 private:
  [[gnu::noinline]] T& make() {
    made_ = new T;
    return *made_;
  }

  T* made_ = nullptr;
};

}  // namespace engine::detail
