#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Layers of the process-wide state, cleared highest first by `engine::reset()`: a higher layer's state may
// refer to a lower one's while it is cleared, never the other way round.
enum class ResetLayer : int { Platform = 0, Core = 100, Board = 200, Sdk = 300, Screens = 400, App = 500 };

// Registers the hook that clears one process-wide state (a static cache, a singleton's fields, a table).
// Register it next to the state it clears, with a key naming that state ("core.LocalData"). Registering the
// same key again replaces the hook and keeps its place. Hooks must not throw; one that does is logged and the
// others still run.
void registerReset(const std::string& key, ResetLayer layer, std::function<void()> hook);

// For registration at static-initialisation time, in the translation unit that defines the state:
//   static const engine::ResetHook resetLocalData{"core.LocalData", engine::ResetLayer::Core, [] { ... }};
struct ResetHook {
  ResetHook(const std::string& key, ResetLayer layer, std::function<void()> hook) {
    registerReset(key, layer, std::move(hook));
  }
};

// The registered keys in the order `engine::reset()` runs them.
std::vector<std::string> registeredResets();

namespace detail {
// Runs every registered hook, highest layer first, in registration order within a layer.
void runRegisteredResets();
}  // namespace detail

}  // namespace engine
