#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <vector>

namespace engine {

class EngineObject;

namespace detail {

struct Slot {
  EngineObject* object = nullptr;
  std::uint32_t generation = 1;
};

// Slot table of every live scene object and component. A slot's generation grows each time it is freed,
// so a handle to a destroyed object never matches again, not even after a reset.
inline std::vector<Slot> slots;

// What lookups read: the table's storage, or before the first object a slot that matches no handle. The table
// never shrinks, so every handle names a slot in it (the empty handle names slot 0), and a lookup, which runs
// for every handle read, needs no bounds check.
inline constexpr Slot kNoSlot{nullptr, 1};
inline constinit const Slot* slotTable = &kNoSlot;

inline EngineObject* lookup(std::uint32_t slot, std::uint32_t generation) {
  const Slot& s = slotTable[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace detail

// Base of everything the engine owns and hands out handles to: scene objects and components.
class EngineObject {
 public:
  virtual ~EngineObject();
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  // Unique for the whole run; never reused.
  int instanceId() const { return instanceId_; }
  // True from the moment a destroy has been carried out (hooks may still be running).
  bool isDestroyed() const { return destroyed_; }
  // A scene object rather than a component (the only two kinds there are); told without a cast.
  bool isSceneObject() const { return sceneObject_; }

  // Objects and components come from the engine's free lists of small blocks (detail/BlockPool.h), so that
  // making one seldom reaches the heap. Types of a stricter alignment than the heap's take the heap's.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  // The global delete without the size: clang before 19 declares no sized one unless asked to.
  static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
  }

 protected:
  EngineObject();
  explicit EngineObject(bool sceneObject) : EngineObject() { sceneObject_ = sceneObject; }

 private:
  template <class T>
  friend class Handle;
  friend struct EngineAccess;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  int instanceId_ = 0;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool sceneObject_ = false;
};

// A weak reference to a scene object or component: the slot plus its generation.
// get() gives the object while it lives and nullptr once it is destroyed or when the handle was never set.
// Keep handles across frames; keep raw pointers only within the current call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(const T* object) {  // NOLINT: implicit on purpose, so `Handle<Foo> h = this;` reads naturally
    if (object) {
      const EngineObject* base = object;
      slot_ = base->slot_;
      generation_ = base->generation_;
    }
  }
  template <class U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
      : slot_(other.slot()), generation_(other.generation()) {}

  T* get() const { return static_cast<T*>(detail::lookup(slot_, generation_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  void reset() { slot_ = generation_ = 0; }

  // The same kind of object, checked; a gone handle or another type gives an empty handle.
  template <class U>
  Handle<U> cast() const {
    return Handle<U>(dynamic_cast<U*>(static_cast<EngineObject*>(get())));
  }

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return slot_ == other.slot() && generation_ == other.generation();
  }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& h) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{h.generation()} << 32) | h.slot());
  }
};
