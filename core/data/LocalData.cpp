/*
 * Answers typed gets from per-type memory tables and falls back to the shared preference store,
 * then to the caller's default, caching whichever it found. A set fills the pending and memory
 * tables, writes the store and then announces the key to the other writers of that store. Their
 * announcements come back through a listener registered during static initialisation, which drops
 * stale entries. All of it works on the one State returned by state().
 */
#include "core/data/LocalData.h"

#include "core/data/SharedPrefStore.h"
#include "platform/engine/Reset.h"
#include "platform/store/PrefStore.h"

namespace {

template <class T, class V>
void remember(std::unordered_map<std::string, T>& table, std::string_view key, V&& value) {
  table.insert_or_assign(std::string(key), std::forward<V>(value));
}

// The pointer refers into the table and ends with the entry, so the getters copy the value out at
// once.
template <class T>
const T* cached(const std::unordered_map<std::string, T>& table, std::string_view key) {
  auto it = table.find(std::string(key));
  return it == table.end() ? nullptr : &it->second;
}

constexpr std::string_view kWriter = "core.LocalData";

void announce(std::string_view key) {
  core::announceSharedPrefChange(kWriter, key);
}

}  // namespace

// Built on first use, so a call made during another file's static initialisation still finds the
// tables ready.
LocalData::State& LocalData::state() {
  static State tables;
  return tables;
}

// Another writer of the shared store changed a key: the cached value is stale.
const bool LocalData::listening = [] {
  // Registered under kWriter, the name announce() passes along, so LocalData's own sets are not
  // echoed back and do not drop the value they just cached.
  core::listenToSharedPrefChanges(std::string(kWriter), [](std::optional<std::string_view> key) {
    if (!key) {
      ClearMemory();
      return;
    }
    const std::string name(*key);
    State& s = state();
    // The announcement gives no type, so the key leaves all four memory tables; the pending tables
    // keep their entries.
    s.ints.memory.erase(name);
    s.floats.memory.erase(name);
    s.strings.memory.erase(name);
    s.bools.memory.erase(name);
  });
  // The value itself carries nothing; initialising this constant is what runs the registration.
  return true;
}();

void LocalData::SetInt(std::string_view key, int value) {
  remember(state().ints.pending, key, value);
  remember(state().ints.memory, key, value);
  if (auto* prefs = core::sharedPrefStore()) prefs->setInt(key, value);
  // Announced after the store write, so a listener that reads the store again at once sees the new
  // value.
  announce(key);
}

void LocalData::SetFloat(std::string_view key, float value) {
  remember(state().floats.pending, key, value);
  remember(state().floats.memory, key, value);
  if (auto* prefs = core::sharedPrefStore()) prefs->setFloat(key, value);
  announce(key);
}

void LocalData::SetString(std::string_view key, std::string_view value) {
  // The tables own their text: the view is copied because the caller's buffer may not outlive this
  // call.
  remember(state().strings.pending, key, std::string(value));
  remember(state().strings.memory, key, std::string(value));
  if (auto* prefs = core::sharedPrefStore()) prefs->setString(key, value);
  announce(key);
}

void LocalData::SetBool(std::string_view key, bool value) {
  remember(state().bools.pending, key, value);
  remember(state().bools.memory, key, value);
  if (auto* prefs = core::sharedPrefStore()) prefs->setInt(key, value ? 1 : 0);
  announce(key);
}

int LocalData::GetInt(std::string_view key, int defaultValue) {
  if (const int* value = cached(state().ints.memory, key)) return *value;
  int result = defaultValue;
  auto* prefs = core::sharedPrefStore();
  if (prefs && prefs->hasKey(key)) result = static_cast<int>(prefs->getInt(key, defaultValue));
  // A default is cached too, and the first one wins: with nothing stored, GetInt("k", 5) caches 5,
  // and a later GetInt("k", 9) still returns 5 until the key is set or dropped.
  remember(state().ints.memory, key, result);
  return result;
}

float LocalData::GetFloat(std::string_view key, float defaultValue) {
  if (const float* value = cached(state().floats.memory, key)) return *value;
  float result = defaultValue;
  auto* prefs = core::sharedPrefStore();
  if (prefs && prefs->hasKey(key)) result = static_cast<float>(prefs->getFloat(key, defaultValue));
  remember(state().floats.memory, key, result);
  return result;
}

std::string LocalData::GetString(std::string_view key, std::string_view defaultValue) {
  if (const std::string* value = cached(state().strings.memory, key)) return *value;
  std::string result(defaultValue);
  auto* prefs = core::sharedPrefStore();
  if (prefs && prefs->hasKey(key)) result = prefs->getString(key, defaultValue);
  remember(state().strings.memory, key, result);
  return result;
}

bool LocalData::GetBool(std::string_view key, bool defaultValue) {
  if (const bool* value = cached(state().bools.memory, key)) return *value;
  bool result = defaultValue;
  auto* prefs = core::sharedPrefStore();
  // The default goes in as 1 or 0 to match the stored form; a stored 2 reads as false.
  if (prefs && prefs->hasKey(key)) result = prefs->getInt(key, defaultValue ? 1 : 0) == 1;
  remember(state().bools.memory, key, result);
  return result;
}

// With nothing stored and a default of false, the first call stores true and the second false.
void LocalData::ChangeBool(std::string_view key, bool defaultValue) {
  SetBool(key, !GetBool(key, defaultValue));
}

void LocalData::deleteKey(std::string_view key) {
  std::string name(key);
  State& s = state();
  s.ints.memory.erase(name);
  s.ints.pending.erase(name);
  s.floats.memory.erase(name);
  s.floats.pending.erase(name);
  s.strings.memory.erase(name);
  s.strings.pending.erase(name);
  s.bools.memory.erase(name);
  s.bools.pending.erase(name);
  if (auto* prefs = core::sharedPrefStore()) prefs->deleteKey(key);
  // Other caches are told even when no store is open.
  announce(key);
}

void LocalData::deleteAll() {
  ClearMemory();
  if (auto* prefs = core::sharedPrefStore()) prefs->deleteAll();
  core::announceSharedPrefClear(kWriter);
}

// The memory tables stay, so later gets are still answered from the cache.
void LocalData::Save() {
  State& s = state();
  s.ints.pending.clear();
  s.floats.pending.clear();
  s.strings.pending.clear();
  s.bools.pending.clear();
}

const engine::ResetHook LocalData::resetHook_{"core.LocalData", engine::ResetLayer::Core, [] { ClearMemory(); }};

void LocalData::ClearMemory() {
  // Assigning a fresh State empties the memory and pending tables of every type in one step; the
  // store is not touched.
  state() = State{};
}
