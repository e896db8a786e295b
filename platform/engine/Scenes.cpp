/*
 * Maps scene names to builder functions and switches scenes by destroying the unmarked roots, then
 * running a builder. A load asked for inside a frame is only noted in the shared state, and
 * loadRequestedScene carries it out later. One request is held at a time, so of two in one frame
 * the later wins.
 */
#include "platform/engine/Scenes.h"

#include <map>
#include <optional>

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/engine/detail/EngineState.h"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, SceneBuilder, std::less<>> scenes;
  std::string active;
  std::optional<std::string> pending;
};

SceneState& state() {
  // Never freed, so it stays usable while other statics are destroyed at exit.
  static SceneState& s = *new SceneState;
  return s;
}

void loadNow(const std::string& name) {
  SceneState& s = state();
  auto it = s.scenes.find(name);
  if (it == s.scenes.end()) return;
  {
    detail::BusyScope busy;
    for (SceneObject* root : rootObjects())
      if (!root->survivesSceneLoad()) destroyImmediate(*root);
  }
  // Set first, so the builder already sees the new name.
  s.active = name;
  SceneBuilder builder = it->second;  // the builder may register scenes
  builder();
}

}  // namespace

void registerScene(std::string name, SceneBuilder builder) {
  state().scenes[std::move(name)] = std::move(builder);
}

void registerSceneTemplate(std::string name, std::string templateName) {
  // The template is looked up at load, so it may be registered after the scene.
  registerScene(std::move(name), [templateName] { instantiateKeepingName(templateName); });
}

bool sceneExists(std::string_view name) {
  return state().scenes.contains(name);
}

bool loadScene(std::string_view name) {
  SceneState& s = state();
  if (!s.scenes.contains(name)) {
    logError("Scene \"" + std::string(name) + "\" is not registered");
    return false;
  }
  if (inFrame()) {
    s.pending = std::string(name);
    detail::sceneLoadRequested = true;
  } else {
    loadNow(std::string(name));
  }
  return true;
}

const std::string& activeSceneName() {
  return state().active;
}

namespace detail {

constinit bool sceneLoadRequested = false;

void loadRequestedScene() {
  SceneState& s = state();
  sceneLoadRequested = false;
  if (!s.pending) return;
  std::string name = std::move(*s.pending);
  // Emptied before the load, so that a request made during it is kept.
  s.pending.reset();
  loadNow(name);
}

void resetScenes() {
  // The registered scenes stay.
  state().active.clear();
  state().pending.reset();
  sceneLoadRequested = false;
}

}  // namespace detail
}  // namespace engine
