#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// Templates: object trees in JSON, instantiated by name any number of times.
//
// A template named "Prefabs/Panel" is the file <template root>/Prefabs/Panel.json (the root is the assets
// folder unless set), or one registered in memory with registerTemplate. Its form:
//
//   {
//     "name": "Panel",                    object name (default "New Object")
//     "active": true,                     own active flag (default true)
//     "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],      local placement (defaults shown)
//     "components": [
//       {"type": "Button", "enabled": true, "fields": {"label": "OK", "target": "Content/Icon"}}
//     ],
//     "children": [ { ...object... }, {"template": "Prefabs/Icon", "name": "Icon"} ]
//   }
//
// A child may name another template instead of listing its content; it is built in place (with the name
// given, or the template's own). Component types are registered by name with a factory and a field reader.
// A field that refers to another object of the same template holds its slash path from the template's root
// ("" is the root itself); the reader turns it into a handle with fields.object("target").
//
// Instantiating builds the whole tree first, reads every field, then runs awake and onEnable on the active
// objects, parents first. A template that cannot be read or built (bad JSON, unknown component type, a field
// of the wrong type, a path that names no object) gives one error log line and no object at all.
namespace engine {

// The field values of one component of a template.
class TemplateFields {
 public:
  TemplateFields(const nlohmann::json& fields, SceneObject& root, std::string_view templateName = {})
      : fields_(fields), root_(root), templateName_(templateName) {}

  const nlohmann::json& json() const { return fields_; }
  bool has(std::string_view key) const { return fields_.is_object() && fields_.contains(key); }
  // The value under key converted to T, or fallback when the key is absent. A value of another type makes
  // the template bad.
  template <class T>
  T get(std::string_view key, T fallback) const {
    if (!has(key)) return fallback;
    return fields_.at(key).template get<T>();
  }
  // The name of the template being instantiated (for log lines), and its object at a path, or nothing: unlike
  // object(), a path that names no object does not make the template bad.
  std::string_view templateName() const { return templateName_; }
  SceneObject* findObject(std::string_view path) const;
  // The object of this template at the path held under key; an empty handle when the key is absent or null.
  Handle<SceneObject> object(std::string_view key) const;
  std::vector<Handle<SceneObject>> objects(std::string_view key) const;  // an array of paths
  // The first T on the object at that path; the template is bad when the object has none.
  template <class T>
  Handle<T> component(std::string_view key) const {
    Handle<SceneObject> o = object(key);
    if (!o) return {};
    T* found = o->getComponent<T>();
    if (!found) fail(key, "has no component of the requested type");
    return found;
  }

 private:
  [[noreturn]] void fail(std::string_view key, std::string_view why) const;

  const nlohmann::json& fields_;
  SceneObject& root_;
  std::string_view templateName_;
};

namespace detail {
struct ComponentType {
  std::function<Component&(SceneObject&)> create;
  std::function<void(Component&, const TemplateFields&)> read;  // may be empty
};
void registerComponentType(std::string typeName, ComponentType type);
}  // namespace detail

// Makes a component type available to templates under typeName. The reader gets the component (constructed,
// not yet awake) and its fields; it may be empty when the type has no fields. Readers run once every object and
// component of the instance exists, in tree order, so a field may name any component of the template.
template <class T>
void registerComponentType(std::string typeName, std::function<void(T&, const TemplateFields&)> reader = {}) {
  detail::ComponentType type;
  type.create = [](SceneObject& o) -> Component& { return o.addComponent<T>(); };
  if (reader)
    type.read = [reader = std::move(reader)](Component& c, const TemplateFields& f) { reader(static_cast<T&>(c), f); };
  detail::registerComponentType(std::move(typeName), std::move(type));
}
bool isComponentTypeRegistered(std::string_view typeName);

// Folder that template names are looked up under; MATCH3_ASSETS_DIR by default.
void setTemplateRoot(std::filesystem::path folder);
const std::filesystem::path& templateRoot();
// A template held in memory under a name, ahead of any file of that name. An empty tree removes it.
void registerTemplate(std::string name, nlohmann::json tree);
// Forgets what was read from files, so that changed files are read again.
void clearTemplateCache();

// A new instance of the template, its root named after the template's root plus "(Clone)" once its creation
// steps have run (awake sees the template's own name), placed at its template placement under parent (or as a root).
// nullptr, with one error log line, when the template is bad.
SceneObject* instantiate(std::string_view templateName, SceneObject* parent = nullptr);
// The same from a tree in hand; name is used in the log, and the root keeps the tree's name plus rootSuffix.
SceneObject* instantiateTree(const nlohmann::json& tree, SceneObject* parent, std::string_view name,
                             std::string_view rootSuffix = "");
// An instance whose root keeps the template's own name (a scene built from a template).
SceneObject* instantiateKeepingName(std::string_view templateName, SceneObject* parent = nullptr);

}  // namespace engine
