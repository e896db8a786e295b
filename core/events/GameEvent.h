#pragma once

#include <any>
#include <charconv>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/events/DispathMethod.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

// The argument of an event that carries none: the bus passes an empty value.
struct NoPayload {};

// A command of the game event bus together with the type of its argument. Send and listen through
// GameEvents::send and GameEvents::listener: they take only that type, so a wrong payload fails to compile.
// The descriptor converts to its command name for the untyped calls of DispathMethod (removal, groups).
template <class Payload>
class GameEvent {
 public:
  using payload_type = Payload;
  constexpr explicit GameEvent(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }
  constexpr operator std::string_view() const { return name_; }

 private:
  std::string_view name_;
};

// A family of commands: a fixed prefix followed by an id ("goalItemEventGoal" and the goal's element id).
template <class Payload>
class GameEventFamily {
 public:
  using payload_type = Payload;
  constexpr explicit GameEventFamily(std::string_view prefix) : prefix_(prefix) {}
  constexpr std::string_view prefix() const { return prefix_; }
  std::string nameFor(int id) const { return std::string(prefix_) + std::to_string(id); }

 private:
  std::string_view prefix_;
};

namespace GameEvents {

namespace detail {

// The listener side of the run-time check: a payload of another type (sent through the untyped
// DispathMethod::dispathEvent) is reported by one error line naming the event, and the listener is not called.
template <class Payload>
const Payload* payloadOf(std::string_view command, const std::any& list) {
  if (const Payload* payload = std::any_cast<Payload>(&list)) return payload;
  engine::logError("DispathMethod: event \"" + std::string(command) + "\" carries " +
                   (list.has_value() ? engine::typeName(list.type()) : std::string("nothing")) +
                   " but its listener takes " + engine::typeName(typeid(Payload)) + "; the listener is not called");
  return nullptr;
}

template <class Method>
std::string methodKey(std::string_view command, Method method) {
  std::string key(command);
  key += '#';
  key.append(reinterpret_cast<const char*>(&method), sizeof(method));
  return key;
}

template <class Payload>
DispathMethod::MethodDelgate wrap(const engine::EngineObject* target, std::string command, std::string key,
                                  std::function<void(const Payload&)> call) {
  return DispathMethod::MethodDelgate::keyed(target, std::move(key),
                                             [command = std::move(command), call = std::move(call)](std::any list) {
                                               if constexpr (std::is_same_v<Payload, NoPayload>) {
                                                 call(NoPayload{});
                                               } else if (const Payload* payload = payloadOf<Payload>(command, list)) {
                                                 call(*payload);
                                               }
                                             });
}

}  // namespace detail

// Sends the event with its payload (exactly the event's type) to its listeners, synchronously.
template <class Payload, class Given>
requires std::same_as<std::remove_cvref_t<Given>, Payload>
void send(const GameEvent<Payload>& event, Given&& payload) {
  DispathMethod::dispathEvent(event.name(), std::any(std::forward<Given>(payload)));
}
inline void send(const GameEvent<NoPayload>& event) {
  DispathMethod::dispathEvent(event.name());
}
template <class Payload, class Given>
requires std::same_as<std::remove_cvref_t<Given>, Payload>
void send(const GameEventFamily<Payload>& family, int id, Given&& payload) {
  // The name is written on the stack when the prefix leaves room for any id (the families' prefixes do).
  constexpr std::size_t kRoom = 64;
  const std::string_view prefix = family.prefix();
  if (prefix.size() + 11 > kRoom) {
    DispathMethod::dispathEvent(family.nameFor(id), std::any(std::forward<Given>(payload)));
    return;
  }
  char name[kRoom];
  prefix.copy(name, prefix.size());
  char* end = std::to_chars(name + prefix.size(), name + kRoom, id).ptr;
  DispathMethod::dispathEvent(std::string_view(name, static_cast<std::size_t>(end - name)),
                              std::any(std::forward<Given>(payload)));
}

// A handler calling target.method with the event's payload, equal to every other listener of the same
// target, method and command (so removing and groups find it again); it ends with its target.
template <class Payload, class T, class M>
requires std::is_base_of_v<engine::EngineObject, T> && std::is_base_of_v<M, T> DispathMethod::MethodDelgate listener(
    const GameEvent<Payload>& event, T& target, void (M::*method)(Payload)) {
  engine::Handle<T> handle(&target);
  return detail::wrap<Payload>(&target, std::string(event.name()), detail::methodKey(event.name(), method),
                               [handle, method](const Payload& payload) {
                                 if (T* t = handle.get()) (t->*method)(payload);
                               });
}
template <class Payload, class T, class M>
requires std::is_base_of_v<engine::EngineObject, T> && std::is_base_of_v<M, T> DispathMethod::MethodDelgate listener(
    const GameEvent<Payload>& event, T& target, void (M::*method)(const Payload&)) {
  engine::Handle<T> handle(&target);
  return detail::wrap<Payload>(&target, std::string(event.name()), detail::methodKey(event.name(), method),
                               [handle, method](const Payload& payload) {
                                 if (T* t = handle.get()) (t->*method)(payload);
                               });
}
template <class T, class M>
requires std::is_base_of_v<engine::EngineObject, T> && std::is_base_of_v<M, T> DispathMethod::MethodDelgate listener(
    const GameEvent<NoPayload>& event, T& target, void (M::*method)()) {
  engine::Handle<T> handle(&target);
  return detail::wrap<NoPayload>(&target, std::string(event.name()), detail::methodKey(event.name(), method),
                                 [handle, method](const NoPayload&) {
                                   if (T* t = handle.get()) (t->*method)();
                                 });
}
// A handler named by a key instead of a method (target may be nullptr: then it lives until removed).
template <class Payload>
DispathMethod::MethodDelgate listener(const GameEvent<Payload>& event, const engine::EngineObject* target,
                                      std::string key, std::function<void(const std::type_identity_t<Payload>&)> call) {
  return detail::wrap<Payload>(target, std::string(event.name()), std::move(key), std::move(call));
}
template <class Payload>
DispathMethod::MethodDelgate listener(const GameEventFamily<Payload>& family, int id,
                                      const engine::EngineObject* target, std::string key,
                                      std::function<void(const std::type_identity_t<Payload>&)> call) {
  return detail::wrap<Payload>(target, family.nameFor(id), std::move(key), std::move(call));
}

// Typed registration: the listener of target.method for the event, plainly or in the class's group.
template <class Payload, class T, class Method>
void subscribe(const GameEvent<Payload>& event, T& target, Method method) {
  DispathMethod::registerEvent(std::string(event.name()), listener(event, target, method));
}
template <class Payload, class T, class Method>
void subscribe(std::string_view group, const GameEvent<Payload>& event, T& target, Method method) {
  DispathMethod::registerEvent2(std::string(group), std::string(event.name()), listener(event, target, method));
}
template <class Payload, class T, class Method>
void unsubscribe(const GameEvent<Payload>& event, T& target, Method method) {
  DispathMethod::removeEvent(std::string(event.name()), listener(event, target, method));
}

}  // namespace GameEvents
