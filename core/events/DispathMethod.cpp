#include "core/events/DispathMethod.h"

#include <algorithm>
#include "platform/engine/Reset.h"

namespace {

// The list to change: a copy first while a sending still holds it.
template <class List>
List& writable(std::shared_ptr<List>& entry) {
  if (!entry)
    entry = std::make_shared<List>();
  else if (entry.use_count() > 1)
    entry = std::make_shared<List>(*entry);
  return *entry;
}

template <class Table, class Handler>
void add(Table& table, const std::string& commandName, const Handler& handler) {
  auto& entry = table[commandName];
  if (entry && std::find(entry->begin(), entry->end(), handler) != entry->end()) return;
  writable(entry).push_back(handler);
}

template <class Table, class Handler>
void removeLast(Table& table, const std::string& commandName, const Handler& handler) {
  auto it = table.find(commandName);
  if (it == table.end() || !it->second) return;
  auto found = std::find(it->second->rbegin(), it->second->rend(), handler);
  if (found == it->second->rend()) return;
  const auto index = std::distance(found, it->second->rend()) - 1;
  auto& list = writable(it->second);
  list.erase(list.begin() + index);
}

template <class Table, class Handler>
bool has(Table& table, const std::string& commandName, const Handler& handler) {
  auto it = table.find(commandName);
  if (it == table.end()) return false;
  if (handler.empty()) return true;
  if (!it->second) return false;
  return std::find(it->second->begin(), it->second->end(), handler) != it->second->end();
}

// The list as it stands when the sending starts; empty for none.
template <class Table>
auto listOf(Table& table, std::string_view commandName) -> typename Table::mapped_type {
  auto it = table.find(commandName);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

DispathMethod::Table<DispathMethod::MethodDelgate>& DispathMethod::hash() {
  static Table<MethodDelgate> table;
  return table;
}

DispathMethod::Table<DispathMethod::OldMethodDelgate>& DispathMethod::oldHash() {
  static Table<OldMethodDelgate> table;
  return table;
}

std::unordered_map<std::string, OrderedTable<DispathMethod::MethodDelgate, std::string>>& DispathMethod::m_EventTeam() {
  static std::unordered_map<std::string, OrderedTable<MethodDelgate, std::string>> groups;
  return groups;
}

void DispathMethod::registerEvent(const std::string& commandName, const MethodDelgate& funName) {
  add(hash(), commandName, funName);
}

void DispathMethod::registerEvent(const std::string& commandName, const OldMethodDelgate& funName) {
  add(oldHash(), commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName, const MethodDelgate& funName) {
  removeLast(hash(), commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName, const OldMethodDelgate& funName) {
  removeLast(oldHash(), commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName) {
  if (auto it = hash().find(commandName); it != hash().end()) it->second.reset();
  if (auto it = oldHash().find(commandName); it != oldHash().end()) it->second.reset();
}

void DispathMethod::registerEvent2(const std::string& TeamName, const std::string& commandName,
                                   const MethodDelgate& funName) {
  registerEvent(commandName, funName);
  m_EventTeam()[TeamName].put(funName, commandName);
}

void DispathMethod::removeEvent2(const std::string& TeamName) {
  auto group = m_EventTeam().find(TeamName);
  if (group == m_EventTeam().end()) return;
  // Taken out first: a handler's removal cannot reach this group any more.
  OrderedTable<MethodDelgate, std::string> recorded = std::move(group->second);
  m_EventTeam().erase(group);
  for (const auto& entry : recorded.snapshot()) removeEvent(entry->value, entry->key);
}

void DispathMethod::removeEvent3(const std::string& TeamName, const std::string& commandName,
                                 const MethodDelgate& funName) {
  auto group = m_EventTeam().find(TeamName);
  if (group == m_EventTeam().end()) return;
  const std::string* recorded = group->second.find(funName);
  if (recorded && *recorded == commandName) {
    removeEvent(commandName, funName);
    group->second.erase(funName);
  }
  if (group->second.empty()) m_EventTeam().erase(group);
}

bool DispathMethod::hasFun(const std::string& commandName, const MethodDelgate& funName) {
  return has(hash(), commandName, funName);
}

bool DispathMethod::oldHasFun(const std::string& commandName, const OldMethodDelgate& funName) {
  return has(oldHash(), commandName, funName);
}

void DispathMethod::dispathEvent(std::string_view commandName, const std::any& list, bool /*remote*/,
                                 const std::any& oldList) {
  if (commandName.data() == nullptr) return;
  if (auto handlers = listOf(hash(), commandName))
    for (const MethodDelgate& handler : *handlers) handler.call(list);
  if (auto handlers = listOf(oldHash(), commandName))
    for (const OldMethodDelgate& handler : *handlers) handler.call(list, oldList);
}

void DispathMethod::dispathNullParamEvent(std::string_view /*commandName*/, bool /*remote*/) {}

const engine::ResetHook DispathMethod::resetHook_{"core.DispathMethod", engine::ResetLayer::Core, [] { reset(); }};

void DispathMethod::reset() {
  hash().clear();
  oldHash().clear();
  m_EventTeam().clear();
}
