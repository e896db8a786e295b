/*
 * Keeps a process-wide table of keyed hooks and runs them by layer, highest first. Registration
 * only appends or overwrites; the order is worked out afresh for each run or listing.
 */
#include "platform/engine/Reset.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"

namespace engine {
namespace {

struct Entry {
  std::string key;
  ResetLayer layer;
  std::function<void()> hook;
};

// A function-local table, so hooks registered during static initialisation of any library find it built.
std::vector<Entry>& entries() {
  static std::vector<Entry> table;
  return table;
}

// Sorts pointers, leaving the table in registration order. They hold only until an entry is added,
// so a hook must not register a new key while it runs. Stable: Core, App, Core runs as App, then
// the two Core hooks as registered.
std::vector<const Entry*> inRunOrder() {
  std::vector<const Entry*> order;
  for (const Entry& e : entries()) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
    return static_cast<int>(a->layer) > static_cast<int>(b->layer);
  });
  return order;
}

}  // namespace

void registerReset(const std::string& key, ResetLayer layer, std::function<void()> hook) {
  for (Entry& e : entries()) {
    if (e.key == key) {
      e.layer = layer;
      e.hook = std::move(hook);
      return;
    }
  }
  entries().push_back({key, layer, std::move(hook)});
}

std::vector<std::string> registeredResets() {
  std::vector<std::string> keys;
  for (const Entry* e : inRunOrder()) keys.push_back(e->key);
  return keys;
}

namespace detail {
void runRegisteredResets() {
  for (const Entry* e : inRunOrder()) {
    // Calling an empty std::function would throw, so a key without a hook is passed over.
    if (!e->hook) continue;
    try {
      e->hook();
    } catch (const std::exception& ex) {
      logError("Exception in reset of " + e->key + ": " + ex.what());
    } catch (...) {
      logError("Exception in reset of " + e->key);
    }
  }
}
}  // namespace detail

}  // namespace engine
