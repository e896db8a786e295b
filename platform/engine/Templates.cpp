#include "platform/engine/Templates.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/detail/EngineState.h"

namespace engine {
namespace {

using json = nlohmann::json;
using A = EngineAccess;

constexpr int kMaxNesting = 16;

struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TemplateState {
  std::map<std::string, detail::ComponentType, std::less<>> types;
  std::map<std::string, std::shared_ptr<const json>, std::less<>> registered;
  std::map<std::string, std::shared_ptr<const json>, std::less<>> fileCache;
  std::filesystem::path root = MATCH3_ASSETS_DIR;
};

TemplateState& state() {
  static TemplateState& s = *new TemplateState;
  return s;
}

// Template names come from data; they must stay inside the template folder.
bool safeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  for (const auto& part : std::filesystem::path(name))
    if (part == "..") return false;
  return true;
}

// The tree of a template, or nullptr and an error text. Shared, so that a template registered again while an
// instance is being built does not pull the tree away from under the builder.
std::shared_ptr<const json> findTree(std::string_view name, std::string& error) {
  TemplateState& s = state();
  if (auto it = s.registered.find(name); it != s.registered.end()) return it->second;
  if (auto it = s.fileCache.find(name); it != s.fileCache.end()) return it->second;
  if (!safeName(name)) {
    error = "not a valid template name";
    return nullptr;
  }
  std::filesystem::path file = s.root / (std::string(name) + ".json");
  std::ifstream in(file);
  if (!in) {
    error = "no such template (" + file.string() + ")";
    return nullptr;
  }
  json tree = json::parse(in, nullptr, false);
  if (tree.is_discarded() || !tree.is_object()) {
    error = "not a JSON object (" + file.string() + ")";
    return nullptr;
  }
  auto shared = std::make_shared<const json>(std::move(tree));
  s.fileCache.emplace(std::string(name), shared);
  return shared;
}

Vec3 readVec(const json& node, const char* key, Vec3 fallback) {
  if (!node.contains(key)) return fallback;
  const json& v = node.at(key);
  if (!v.is_array() || v.size() < 2 || v.size() > 3)
    throw TemplateError(std::string("\"") + key + "\" is not [x, y] or [x, y, z]");
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.size() == 3 ? v.at(2).get<float>() : fallback.z};
}

struct PendingComponents {
  SceneObject* object;
  SceneObject* refRoot;  // paths in its fields start here
  const json* list;
};

class Builder {
 public:
  SceneObject& build(const json& node, SceneObject* parent, SceneObject* refRoot, int depth) {
    if (depth > kMaxNesting) throw TemplateError("templates nest too deep");
    if (!node.is_object()) throw TemplateError("an object entry is not a JSON object");
    if (node.contains("template")) {
      std::string name = node.at("template").get<std::string>();
      std::string error;
      std::shared_ptr<const json> tree = findTree(name, error);
      if (!tree) throw TemplateError("child template \"" + name + "\": " + error);
      trees_.push_back(tree);
      SceneObject& o = build(*tree, parent, nullptr, depth + 1);
      if (node.contains("name")) o.setName(node.at("name").get<std::string>());
      if (node.contains("active")) setOwnActive(o, node.at("active").get<bool>());
      return o;
    }
    SceneObject& o = createObject(node.value("name", std::string("New Object")), parent);
    A::underConstruction(o) = true;
    if (!created_) created_ = &o;
    if (!refRoot) refRoot = &o;
    Transform& t = o.transform();
    t.setLocalPosition(readVec(node, "position", {}));
    t.setLocalRotation(node.value("rotation", 0.0f));
    t.setLocalScale(readVec(node, "scale", {1, 1, 1}));
    setOwnActive(o, node.value("active", true));
    if (node.contains("components")) {
      const json& list = node.at("components");
      if (!list.is_array()) throw TemplateError("\"components\" of \"" + o.name() + "\" is not an array");
      pending_.push_back({&o, refRoot, &list});
    }
    if (node.contains("children")) {
      const json& children = node.at("children");
      if (!children.is_array()) throw TemplateError("\"children\" of \"" + o.name() + "\" is not an array");
      for (const json& child : children) build(child, &o, refRoot, depth);
    }
    return o;
  }

  // Every component first, then every reader, so that a field can name a component of any object.
  void addComponents(std::string_view templateName) {
    TemplateState& s = state();
    static const json kNoFields = json::object();
    struct Read {
      Component* component;
      const detail::ComponentType* type;
      const json* fields;
      SceneObject* refRoot;
    };
    std::vector<Read> reads;
    for (const PendingComponents& p : pending_) {
      for (const json& spec : *p.list) {
        if (!spec.is_object() || !spec.contains("type"))
          throw TemplateError("a component of \"" + p.object->name() + "\" has no type");
        std::string typeName = spec.at("type").get<std::string>();
        auto it = s.types.find(typeName);
        if (it == s.types.end()) throw TemplateError("unknown component type \"" + typeName + "\"");
        const json& fields = spec.contains("fields") ? spec.at("fields") : kNoFields;
        if (!fields.is_object()) throw TemplateError("\"fields\" of " + typeName + " is not an object");
        Component& c = it->second.create(*p.object);
        if (spec.contains("enabled")) A::enabled(c) = spec.at("enabled").get<bool>();
        if (it->second.read) reads.push_back({&c, &it->second, &fields, p.refRoot});
      }
    }
    for (const Read& r : reads) r.type->read(*r.component, TemplateFields(*r.fields, *r.refRoot, templateName));
  }

  SceneObject* created() const { return created_; }

 private:
  static void setOwnActive(SceneObject& o, bool active) {
    A::active(o) = active;
    SceneObject* parent = o.parent();
    A::activeInHierarchy(o) = active && (!parent || parent->activeInHierarchy());
    for (Transform* child : o.transform().children()) setOwnActive(child->object(), child->object().activeSelf());
  }

  SceneObject* created_ = nullptr;
  std::vector<PendingComponents> pending_;
  std::vector<std::shared_ptr<const json>> trees_;  // child templates, kept while their fields are read
};

void finishConstruction(SceneObject& o) {
  A::underConstruction(o) = false;
  for (Transform* child : o.transform().children()) finishConstruction(child->object());
}

void wake(SceneObject& o) {
  if (o.isDestroyed() || !o.activeInHierarchy()) return;
  auto& comps = A::components(o);
  for (std::size_t i = 0; i < comps.size() && o.activeInHierarchy(); ++i) detail::activateComponent(*comps[i]);
  std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children)
    if (child->parent() == &o.transform()) wake(child->object());
}

}  // namespace

SceneObject* TemplateFields::findObject(std::string_view path) const {
  return root_.find(path);
}

Handle<SceneObject> TemplateFields::object(std::string_view key) const {
  if (!has(key) || fields_.at(key).is_null()) return {};
  const nlohmann::json& value = fields_.at(key);
  if (!value.is_string()) fail(key, "is not an object path");
  SceneObject* found = root_.find(value.get<std::string>());
  if (!found) fail(key, "names no object \"" + value.get<std::string>() + "\"");
  return found;
}

std::vector<Handle<SceneObject>> TemplateFields::objects(std::string_view key) const {
  std::vector<Handle<SceneObject>> found;
  if (!has(key)) return found;
  const nlohmann::json& list = fields_.at(key);
  if (!list.is_array()) fail(key, "is not an array of object paths");
  for (const nlohmann::json& value : list) {
    if (!value.is_string()) fail(key, "holds something that is not an object path");
    SceneObject* o = root_.find(value.get<std::string>());
    if (!o) fail(key, "names no object \"" + value.get<std::string>() + "\"");
    found.emplace_back(o);
  }
  return found;
}

void TemplateFields::fail(std::string_view key, std::string_view why) const {
  throw TemplateError("field \"" + std::string(key) + "\" " + std::string(why));
}

namespace detail {
void registerComponentType(std::string typeName, ComponentType type) {
  state().types[std::move(typeName)] = std::move(type);
}
}  // namespace detail

bool isComponentTypeRegistered(std::string_view typeName) {
  return state().types.contains(typeName);
}

void setTemplateRoot(std::filesystem::path folder) {
  state().root = std::move(folder);
  clearTemplateCache();
}
const std::filesystem::path& templateRoot() {
  return state().root;
}

void registerTemplate(std::string name, nlohmann::json tree) {
  if (tree.is_null())
    state().registered.erase(name);
  else
    state().registered[std::move(name)] = std::make_shared<const json>(std::move(tree));
}

void clearTemplateCache() {
  state().fileCache.clear();
}

SceneObject* instantiateTree(const nlohmann::json& tree, SceneObject* parent, std::string_view name,
                             std::string_view rootSuffix) {
  Builder builder;
  try {
    detail::BusyScope busy;
    SceneObject& root = builder.build(tree, parent, nullptr, 0);
    builder.addComponents(name);
    finishConstruction(root);
    wake(root);
    // The creation steps see the template's own name; core code relies on it.
    if (root.isDestroyed()) return nullptr;  // a creation step destroyed its own instance
    if (!rootSuffix.empty()) root.setName(root.name() + std::string(rootSuffix));
    return &root;
  } catch (const std::exception& e) {
    // Nothing woke up, so this runs no hooks.
    if (SceneObject* partial = builder.created()) destroyImmediate(*partial);
    logError("Template \"" + std::string(name) + "\" cannot be instantiated: " + e.what());
    return nullptr;
  }
}

namespace {
SceneObject* instantiateWithSuffix(std::string_view templateName, SceneObject* parent, std::string_view suffix) {
  std::string error;
  std::shared_ptr<const json> tree = findTree(templateName, error);
  if (!tree) {
    logError("Template \"" + std::string(templateName) + "\" cannot be instantiated: " + error);
    return nullptr;
  }
  return instantiateTree(*tree, parent, templateName, suffix);
}
}  // namespace

SceneObject* instantiate(std::string_view templateName, SceneObject* parent) {
  return instantiateWithSuffix(templateName, parent, "(Clone)");
}

SceneObject* instantiateKeepingName(std::string_view templateName, SceneObject* parent) {
  return instantiateWithSuffix(templateName, parent, "");
}

}  // namespace engine
