#pragma once

#include <functional>
#include <string>
#include <string_view>

// Scenes by name. Loading one destroys every object whose root is not marked to survive scene loads
// (SceneObject::setSurvivesSceneLoad), then builds the new scene.
namespace engine {

using SceneBuilder = std::function<void()>;

// A scene built by code: the builder creates its objects.
void registerScene(std::string name, SceneBuilder builder);
// A scene that is one instance of a template (see Templates.h), its root keeping the template's own name.
void registerSceneTemplate(std::string name, std::string templateName);
bool sceneExists(std::string_view name);

// Outside a frame the load happens at once; inside a frame, at the end of the frame's destroy phase.
// An unknown name gives an error log and false, and nothing changes.
bool loadScene(std::string_view name);
// The scene loaded last; empty before the first load.
const std::string& activeSceneName();

}  // namespace engine
