#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/schedule/OrderedTable.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Reset.h"
#include "platform/engine/TextMap.h"

// The game side's event bus: a process-wide table from a command name to the handlers registered for it.
// Components register in RegistEvent and remove in RemoveEvent (see MyBehaviour), most of them through a
// group named after their class plus "EventGroup", which removes every registration of that group at once.
// Groups are per class, not per instance: removing the group removes the handlers of every instance.
//
// Handlers are equal when they have the same target and method; registering an equal handler twice keeps
// one. A handler whose target is gone is skipped.
class DispathMethod {
 public:
  using MethodDelgate = engine::Callback<std::any>;
  using OldMethodDelgate = engine::Callback<std::any, std::any>;

  DispathMethod() = delete;

  static void registerEvent(const std::string& commandName, const MethodDelgate& funName);
  static void registerEvent(const std::string& commandName, const OldMethodDelgate& funName);
  // Removes the last equal handler of the command.
  static void removeEvent(const std::string& commandName, const MethodDelgate& funName);
  static void removeEvent(const std::string& commandName, const OldMethodDelgate& funName);
  // Drops every handler of the command, of both kinds.
  static void removeEvent(const std::string& commandName);

  // Registers, and records the handler under the group with this command (an equal handler already in the
  // group keeps only its latest command).
  static void registerEvent2(const std::string& TeamName, const std::string& commandName, const MethodDelgate& funName);
  // Removes every registration recorded under the group, then the group.
  static void removeEvent2(const std::string& TeamName);
  // Removes one recorded registration from the group and its command.
  static void removeEvent3(const std::string& TeamName, const std::string& commandName, const MethodDelgate& funName);

  // False for a command never registered; true for an empty handler; false for a cleared command;
  // otherwise whether the handler is registered.
  static bool hasFun(const std::string& commandName, const MethodDelgate& funName);
  static bool oldHasFun(const std::string& commandName, const OldMethodDelgate& funName);

  // Calls the command's one-argument handlers with list, then its two-argument handlers with list and
  // oldList, each kind over a copy of its list taken first: handlers added or removed meanwhile take effect
  // from the next dispatch. A default-constructed (null) command name does nothing; remote has no effect.
  static void dispathEvent(std::string_view commandName, const std::any& list = {}, bool remote = false,
                           const std::any& oldList = {});
  static void dispathNullParamEvent(std::string_view commandName, bool remote = false);

 private:
  // Empties every table; run by engine::reset().
  static void reset();
  static const engine::ResetHook resetHook_;
  // A command maps to the lists of both kinds of handler, so a sending finds both with one look-up. Each list
  // is absent until a handler of its kind is registered, and again once the command has been cleared. A
  // sending holds the lists it started with: a change made meanwhile copies the list first (so a sending
  // copies nothing).
  template <class Handler>
  using List = std::shared_ptr<std::vector<Handler>>;
  struct Handlers {
    List<MethodDelgate> plain;
    List<OldMethodDelgate> old;
    // Whether a handler of the kind was ever registered for the command (a cleared kind stays known).
    bool plainKnown = false;
    bool oldKnown = false;
  };
  using Table = engine::TextMap<Handlers>;

  static Table& hash();
  static std::unordered_map<std::string, OrderedTable<MethodDelgate, std::string>>& m_EventTeam();
};

// An event argument: a list of values and the name of their kind. Nothing sends it yet.
class MyEventParam {
 public:
  MyEventParam(std::vector<std::any> body, std::string valueType)
      : _body(std::move(body)), _valueType(std::move(valueType)) {}
  const std::vector<std::any>& getBody() const { return _body; }
  const std::string& getValueTypeString() const { return _valueType; }

 private:
  std::vector<std::any> _body;
  std::string _valueType;
};
