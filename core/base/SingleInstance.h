#pragma once

#include <memory>
#include <mutex>
#include "platform/engine/Reset.h"
#include "platform/engine/TypeName.h"

// A plain object created on first use, one per type; the only base of this family safe off the main thread.
template <class T>
class SingleInstance {
 public:
  static T& GetInstance() {
    std::lock_guard<std::mutex> lock(lockObj);
    if (!s_instance) {
      static const engine::ResetHook hook{"core.SingleInstance." + engine::typeName<T>(), engine::ResetLayer::Core,
                                          [] { Release(); }};
      s_instance = std::make_unique<T>();
    }
    return *s_instance;
  }
  static T& instance() { return GetInstance(); }
  // Forgets the instance: the next GetInstance creates a new one.
  static void Release() {
    std::lock_guard<std::mutex> lock(lockObj);
    s_instance.reset();
  }

 private:
  inline static std::unique_ptr<T> s_instance;
  inline static std::mutex lockObj;
};
