/*
 * Keeps handlers per command name and calls them in registration order when the command is sent,
 * the one-argument kind before the two-argument kind. Handler lists are shared pointers: a sending
 * holds one while it runs, and a change made meanwhile goes to a copy. Groups additionally record
 * which handler was registered for which command, so that a whole group can be removed at once. A
 * reset empties both tables.
 */
#include "core/events/DispathMethod.h"

#include <algorithm>
#include "platform/engine/Reset.h"

namespace {

// The list to change: a copy first while a sending still holds it.
template <class List>
List& writable(std::shared_ptr<List>& entry) {
  // A use count above 1 means a sending is walking this list, and changing it in place would
  // invalidate its iterators. A handler that removes itself therefore edits a copy, and the
  // running sending finishes the old list.
  if (!entry)
    entry = std::make_shared<List>();
  else if (entry.use_count() > 1)
    entry = std::make_shared<List>(*entry);
  return *entry;
}

// The list of the handler's kind in an entry, and whether that kind was ever registered there.
template <class Entry>
auto& listIn(Entry& entry, const DispathMethod::MethodDelgate&) {
  // The handler argument only selects the overload by its type; its value is not used.
  return entry.plain;
}
template <class Entry>
auto& listIn(Entry& entry, const DispathMethod::OldMethodDelgate&) {
  return entry.old;
}
template <class Entry>
bool& knownIn(Entry& entry, const DispathMethod::MethodDelgate&) {
  return entry.plainKnown;
}
template <class Entry>
bool& knownIn(Entry& entry, const DispathMethod::OldMethodDelgate&) {
  return entry.oldKnown;
}

template <class Table, class Handler>
void add(Table& table, const std::string& commandName, const Handler& handler) {
  auto& found = table[commandName];
  // Set even for a duplicate and never cleared by a removal, so it records that the kind was
  // registered at some time, which has() relies on.
  knownIn(found, handler) = true;
  auto& entry = listIn(found, handler);
  // The same handler is kept once per command, so registering it twice still takes a single
  // removal.
  if (entry && std::find(entry->begin(), entry->end(), handler) != entry->end()) return;
  writable(entry).push_back(handler);
}

template <class Table, class Handler>
void removeLast(Table& table, const std::string& commandName, const Handler& handler) {
  auto it = table.find(commandName);
  if (it == table.end()) return;
  auto& entry = listIn(it->second, handler);
  if (!entry) return;
  auto found = std::find(entry->rbegin(), entry->rend(), handler);
  if (found == entry->rend()) return;
  // Turns the reverse iterator into a forward index: a match on the last of three handlers gives 3
  // - 1 = 2. An index is needed because writable() may switch to a copy, where the iterator would
  // no longer belong to the list.
  const auto index = std::distance(found, entry->rend()) - 1;
  auto& list = writable(entry);
  list.erase(list.begin() + index);
}

template <class Table, class Handler>
bool has(Table& table, const std::string& commandName, const Handler& handler) {
  auto it = table.find(commandName);
  if (it == table.end() || !knownIn(it->second, handler)) return false;
  // An empty handler asks whether this kind was ever registered for the command, and stays true
  // after every handler has been removed.
  if (handler.empty()) return true;
  const auto& entry = listIn(it->second, handler);
  if (!entry) return false;
  return std::find(entry->begin(), entry->end(), handler) != entry->end();
}

}  // namespace

DispathMethod::Table& DispathMethod::hash() {
  static Table table;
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
  add(hash(), commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName, const MethodDelgate& funName) {
  removeLast(hash(), commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName, const OldMethodDelgate& funName) {
  removeLast(hash(), commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName) {
  if (auto it = hash().find(commandName); it != hash().end()) {
    // Drops the lists but keeps the entry, since a sending may be using it and the known flags
    // must survive. A running sending holds its own pointer and finishes its list.
    it->second.plain.reset();
    it->second.old.reset();
  }
}

void DispathMethod::registerEvent2(const std::string& TeamName, const std::string& commandName,
                                   const MethodDelgate& funName) {
  registerEvent(commandName, funName);
  // The group record is separate from the handler list: removeEvent does not touch it, and a later
  // group removal passes over a handler that is already gone.
  m_EventTeam()[TeamName].put(funName, commandName);
}

void DispathMethod::removeEvent2(const std::string& TeamName) {
  auto group = m_EventTeam().find(TeamName);
  if (group == m_EventTeam().end()) return;
  // Taken out first: a handler's removal cannot reach this group any more.
  OrderedTable<MethodDelgate, std::string> recorded = std::move(group->second);
  m_EventTeam().erase(group);
  // The group table is keyed by handler with the command as its value, hence the swapped order.
  for (const auto& entry : recorded.snapshot()) removeEvent(entry->value, entry->key);
}

void DispathMethod::removeEvent3(const std::string& TeamName, const std::string& commandName,
                                 const MethodDelgate& funName) {
  auto group = m_EventTeam().find(TeamName);
  if (group == m_EventTeam().end()) return;
  const std::string* recorded = group->second.find(funName);
  // Acts only if the group recorded this handler for this very command; otherwise the handler
  // stays registered.
  if (recorded && *recorded == commandName) {
    removeEvent(commandName, funName);
    group->second.erase(funName);
  }
  // A group left without records is dropped.
  if (group->second.empty()) m_EventTeam().erase(group);
}

bool DispathMethod::hasFun(const std::string& commandName, const MethodDelgate& funName) {
  return has(hash(), commandName, funName);
}

bool DispathMethod::oldHasFun(const std::string& commandName, const OldMethodDelgate& funName) {
  return has(hash(), commandName, funName);
}

void DispathMethod::dispathEvent(std::string_view commandName, const std::any& list, bool /*remote*/,
                                 const std::any& oldList) {
  // Rejects a view without any text behind it, such as a default-constructed one.
  if (commandName.data() == nullptr) return;
  auto it = hash().find(commandName);
  if (it == hash().end()) return;
  // The entry stays where it is while the handlers run (only a reset takes entries out, and no handler runs
  // one); the two-argument list is read after the one-argument handlers, which may change it.
  const Handlers& entry = it->second;
  // This copy of the pointer raises the use count, which makes writable() copy the list. A
  // one-argument handler added during the sending is first called by the next one.
  if (List<MethodDelgate> handlers = entry.plain)
    for (const MethodDelgate& handler : *handlers) handler.call(list);
  // Fetched only now, so a two-argument handler registered by a one-argument handler above already
  // runs in this sending.
  if (List<OldMethodDelgate> handlers = entry.old)
    for (const OldMethodDelgate& handler : *handlers) handler.call(list, oldList);
}

void DispathMethod::dispathNullParamEvent(std::string_view /*commandName*/, bool /*remote*/) {}

const engine::ResetHook DispathMethod::resetHook_{"core.DispathMethod", engine::ResetLayer::Core, [] { reset(); }};

void DispathMethod::reset() {
  // Removes whole entries, and with them the known flags that removeEvent leaves standing.
  hash().clear();
  m_EventTeam().clear();
}
