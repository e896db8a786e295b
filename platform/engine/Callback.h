#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/engine/Handle.h"

namespace engine {

// A callback that can be found again: two callbacks are equal when they have the same target and the same
// method (or the same explicit key). The target is held weakly: once it is destroyed the callback is gone,
// and calling it does nothing.
//
//   auto cb = Callback<>::bind(*this, &Hud::refresh);         // target and method
//   auto cb = Callback<int>::keyed(this, "score", [](int) {}); // target and a key naming the lambda
//   auto cb = Callback<>::of(&freeFunction);                    // no target: always alive
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;

  template <class T, class M>
  requires std::is_base_of_v<EngineObject, T> && std::is_base_of_v<M, T>
  static Callback bind(T& target, void (M::*method)(Args...)) {
    return withMethod(target, method);
  }
  template <class T, class M>
  requires std::is_base_of_v<EngineObject, T> && std::is_base_of_v<M, T>
  static Callback bind(T& target, void (M::*method)(Args...) const) {
    return withMethod(target, method);
  }
  // target may be nullptr: then the callback has no target and is always alive.
  static Callback keyed(const EngineObject* target, std::string key, Function function) {
    Callback cb;
    cb.hasTarget_ = target != nullptr;
    cb.target_ = Handle<EngineObject>(target);
    cb.key_ = std::move(key);
    cb.function_ = std::move(function);
    return cb;
  }
  static Callback keyed(std::string key, Function function) {
    return keyed(nullptr, std::move(key), std::move(function));
  }
  static Callback of(void (*function)(Args...)) {
    Callback cb;
    cb.storeIdentity(function);
    cb.function_ = function;
    return cb;
  }

  // Set, and its target (if it has one) still lives.
  bool alive() const { return !empty() && (!hasTarget_ || target_.alive()); }
  bool empty() const { return !invokeMethod_ && !function_; }
  // Calls when alive; returns whether it called.
  bool call(Args... args) const {
    if (!alive()) return false;
    if (invokeMethod_)
      invokeMethod_(*this, std::forward<Args>(args)...);
    else
      function_(std::forward<Args>(args)...);
    return true;
  }
  void operator()(Args... args) const { call(std::forward<Args>(args)...); }

  Handle<EngineObject> target() const { return target_; }
  bool hasTarget() const { return hasTarget_; }

  bool operator==(const Callback& o) const {
    return hasTarget_ == o.hasTarget_ && target_ == o.target_ && methodType_ == o.methodType_ && method_ == o.method_ &&
           key_ == o.key_;
  }

  std::size_t hash() const {
    std::size_t h = std::hash<Handle<EngineObject>>{}(target_);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(methodType_.hash_code());
    mix(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(method_.data()), method_.size())));
    mix(std::hash<std::string>{}(key_));
    return h;
  }

 private:
  struct NoMethod {};

  // A bound method is called through its identity: the target's handle and the method pointer's bytes. So a
  // bound callback holds no function object, and copying one allocates nothing.
  template <class T, class P>
  static Callback withMethod(T& target, P method) {
    Callback cb;
    cb.hasTarget_ = true;
    cb.target_ = Handle<EngineObject>(&target);
    cb.storeIdentity(method);
    cb.invokeMethod_ = [](const Callback& self, Args... args) {
      if (T* t = static_cast<T*>(self.target_.get())) {
        P bound;
        std::memcpy(&bound, self.method_.data(), sizeof(P));
        (t->*bound)(std::forward<Args>(args)...);
      }
    };
    return cb;
  }
  template <class P>
  void storeIdentity(P pointer) {
    static_assert(sizeof(P) <= sizeof(method_), "method pointer too large");
    methodType_ = std::type_index(typeid(P));
    std::memcpy(method_.data(), &pointer, sizeof(P));
  }

  void (*invokeMethod_)(const Callback&, Args...) = nullptr;  // set for bound methods
  Function function_;                                         // keyed callbacks and plain functions
  Handle<EngineObject> target_;
  bool hasTarget_ = false;
  std::type_index methodType_ = std::type_index(typeid(NoMethod));
  std::array<unsigned char, 16> method_{};
  std::string key_;
};

}  // namespace engine

template <class... Args>
struct std::hash<engine::Callback<Args...>> {
  std::size_t operator()(const engine::Callback<Args...>& cb) const noexcept { return cb.hash(); }
};
