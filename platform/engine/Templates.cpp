#include "platform/engine/Templates.h"

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include "platform/engine/Log.h"
#include "platform/engine/TextMap.h"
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

struct Prepared;

struct TemplateState {
  std::map<std::string, detail::ComponentType, std::less<>> types;
  std::map<std::string, std::shared_ptr<const json>, std::less<>> registered;
  std::map<std::string, std::shared_ptr<const json>, std::less<>> fileCache;
  // The steps of each template instantiated by name that was good, while its trees and those of its child
  // templates stand: anything that changes which tree a name gives empties it.
  TextMap<std::shared_ptr<const Prepared>> prepared;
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

// A template read once into the steps that build it: objects in tree order, then components, each with what
// the JSON said for it. An instance is built by running the steps, so the JSON is walked once per template,
// not once per instance. A template that is bad ends in a Fail step at the point where reading it went wrong:
// the steps before it still run (and their objects are taken down again), as when building walked the JSON.
struct Prepared {
  struct MakeObject {
    std::string name;
    int parent;   // index of an object made before, or -1: the instance's parent
    int refRoot;  // index of the root of the template it belongs to (paths in its fields start there)
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    bool active = true;
  };
  struct Rename {  // a child template given a name of its own
    int object;
    std::string name;
  };
  struct SetActive {  // ... or an active flag of its own
    int object;
    bool active;
  };
  struct AddComponent {
    int object;
    int refRoot;
    const detail::ComponentType* type;
    const json* fields;
    std::optional<bool> enabled;
  };
  struct Fail {
    std::string what;
  };
  using ObjectStep = std::variant<MakeObject, Rename, SetActive, Fail>;
  using ComponentStep = std::variant<AddComponent, Fail>;

  std::vector<ObjectStep> objectSteps;
  std::vector<ComponentStep> componentSteps;
  std::size_t objectCount = 0;
  bool bad = false;
  std::vector<std::shared_ptr<const json>> trees;  // child templates, whose fields the steps point into
};

// Reads a template into its steps, in the order the build takes them.
class Preparer {
 public:
  explicit Preparer(Prepared& out) : out_(out) {}

  void prepare(const json& tree) {
    try {
      object(tree, -1, -1, 0);
      components();
    } catch (const std::exception& e) {
      out_.bad = true;
      if (objectsDone_)
        out_.componentSteps.emplace_back(Prepared::Fail{e.what()});
      else
        out_.objectSteps.emplace_back(Prepared::Fail{e.what()});
    }
  }

 private:
  struct PendingComponents {
    int object;
    int refRoot;
    const json* list;
  };

  int object(const json& node, int parent, int refRoot, int depth) {
    if (depth > kMaxNesting) throw TemplateError("templates nest too deep");
    if (!node.is_object()) throw TemplateError("an object entry is not a JSON object");
    if (node.contains("template")) {
      std::string name = node.at("template").get<std::string>();
      std::string error;
      std::shared_ptr<const json> tree = findTree(name, error);
      if (!tree) throw TemplateError("child template \"" + name + "\": " + error);
      out_.trees.push_back(tree);
      const int o = object(*tree, parent, -1, depth + 1);
      if (node.contains("name")) {
        names_[o] = node.at("name").get<std::string>();
        out_.objectSteps.emplace_back(Prepared::Rename{o, names_[o]});
      }
      if (node.contains("active")) out_.objectSteps.emplace_back(Prepared::SetActive{o, node.at("active").get<bool>()});
      return o;
    }
    std::string name = node.value("name", std::string("New Object"));
    const int o = static_cast<int>(names_.size());
    if (refRoot < 0) refRoot = o;
    names_.push_back(name);
    out_.objectSteps.emplace_back(Prepared::MakeObject{std::move(name), parent, refRoot});
    ++out_.objectCount;
    // From here on a bad entry fails after its object was made, as the build did.
    auto& make = std::get<Prepared::MakeObject>(out_.objectSteps.back());
    make.position = readVec(node, "position", {});
    make.rotation = node.value("rotation", 0.0f);
    make.scale = readVec(node, "scale", {1, 1, 1});
    make.active = node.value("active", true);
    if (node.contains("components")) {
      const json& list = node.at("components");
      if (!list.is_array()) throw TemplateError("\"components\" of \"" + names_[o] + "\" is not an array");
      pending_.push_back({o, refRoot, &list});
    }
    if (node.contains("children")) {
      const json& children = node.at("children");
      if (!children.is_array()) throw TemplateError("\"children\" of \"" + names_[o] + "\" is not an array");
      for (const json& child : children) object(child, o, refRoot, depth);
    }
    return o;
  }

  void components() {
    objectsDone_ = true;
    TemplateState& s = state();
    static const json kNoFields = json::object();
    for (const PendingComponents& p : pending_) {
      for (const json& spec : *p.list) {
        if (!spec.is_object() || !spec.contains("type"))
          throw TemplateError("a component of \"" + names_[p.object] + "\" has no type");
        std::string typeName = spec.at("type").get<std::string>();
        auto it = s.types.find(typeName);
        if (it == s.types.end()) throw TemplateError("unknown component type \"" + typeName + "\"");
        const json& fields = spec.contains("fields") ? spec.at("fields") : kNoFields;
        if (!fields.is_object()) throw TemplateError("\"fields\" of " + typeName + " is not an object");
        out_.componentSteps.emplace_back(Prepared::AddComponent{p.object, p.refRoot, &it->second, &fields, std::nullopt});
        // Read after the component was made, as the build did.
        if (spec.contains("enabled"))
          std::get<Prepared::AddComponent>(out_.componentSteps.back()).enabled = spec.at("enabled").get<bool>();
      }
    }
  }

  Prepared& out_;
  std::vector<std::string> names_;  // of each object made so far, as it stands while the instance is built
  std::vector<PendingComponents> pending_;
  bool objectsDone_ = false;
};

// Builds an instance by running the steps of its template.
class Builder {
 public:
  explicit Builder(const Prepared& prepared) : prepared_(prepared) {
    if (prepared.objectCount > kInlineObjects) spill_.reserve(prepared.objectCount);
  }

  SceneObject& build(SceneObject* parent) {
    for (const Prepared::ObjectStep& step : prepared_.objectSteps) std::visit([&](const auto& s) { run(s, parent); }, step);
    return *object(0);  // the steps make the root first, or fail before
  }

  // Every component first, then every reader, so that a field can name a component of any object.
  void addComponents(std::string_view templateName) {
    struct Read {
      Component* component;
      const detail::ComponentType* type;
      const json* fields;
      SceneObject* refRoot;
    };
    std::vector<Read> reads;
    for (const Prepared::ComponentStep& step : prepared_.componentSteps) {
      if (const auto* fail = std::get_if<Prepared::Fail>(&step)) throw TemplateError(fail->what);
      const auto& add = std::get<Prepared::AddComponent>(step);
      Component& c = add.type->create(*object(add.object));
      if (add.enabled) A::enabled(c) = *add.enabled;
      if (add.type->read) reads.push_back({&c, add.type, add.fields, object(add.refRoot)});
    }
    for (const Read& r : reads) r.type->read(*r.component, TemplateFields(*r.fields, *r.refRoot, templateName));
  }

  SceneObject* created() const { return made_ == 0 ? nullptr : object(0); }

 private:
  void run(const Prepared::MakeObject& make, SceneObject* parent) {
    SceneObject& o = createObject(make.name, make.parent < 0 ? parent : object(make.parent));
    A::underConstruction(o) = true;
    if (made_ < kInlineObjects)
      inline_[made_] = &o;
    else
      spill_.push_back(&o);
    ++made_;
    Transform& t = o.transform();
    t.setLocalPosition(make.position);
    t.setLocalRotation(make.rotation);
    t.setLocalScale(make.scale);
    setOwnActive(o, make.active);
  }
  void run(const Prepared::Rename& rename, SceneObject*) { object(rename.object)->setName(rename.name); }
  void run(const Prepared::SetActive& set, SceneObject*) { setOwnActive(*object(set.object), set.active); }
  void run(const Prepared::Fail& fail, SceneObject*) { throw TemplateError(fail.what); }

  static void setOwnActive(SceneObject& o, bool active) {
    A::active(o) = active;
    SceneObject* parent = o.parent();
    A::activeInHierarchy(o) = active && (!parent || parent->activeInHierarchy());
    for (Transform* child : o.transform().children()) setOwnActive(child->object(), child->object().activeSelf());
  }

  // The made object of a step's index (objects are made in index order).
  SceneObject* object(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < kInlineObjects ? inline_[i] : spill_[i - kInlineObjects];
  }

  // The objects in the order of the steps that made them: the first few in place (most templates make one to
  // a handful, and every new board piece is an instance), the rest in spill_.
  static constexpr std::size_t kInlineObjects = 8;
  const Prepared& prepared_;
  std::array<SceneObject*, kInlineObjects> inline_{};
  std::vector<SceneObject*> spill_;
  std::size_t made_ = 0;
};

void finishConstruction(SceneObject& o) {
  A::underConstruction(o) = false;
  for (Transform* child : o.transform().children()) finishConstruction(child->object());
}

void wake(SceneObject& o) {
  if (o.isDestroyed() || !o.activeInHierarchy()) return;
  auto& comps = A::components(o);
  for (std::size_t i = 0; i < comps.size() && o.activeInHierarchy(); ++i) detail::activateComponent(*comps[i]);
  if (o.transform().children().empty()) return;
  const detail::ChildrenNow children = detail::childrenNow(o.transform());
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
  TemplateState& s = state();
  s.prepared.clear();
  if (tree.is_null())
    s.registered.erase(name);
  else
    s.registered[std::move(name)] = std::make_shared<const json>(std::move(tree));
}

void clearTemplateCache() {
  state().fileCache.clear();
  state().prepared.clear();
}

namespace {

std::shared_ptr<const Prepared> prepare(const json& tree, std::shared_ptr<const json> owner) {
  auto prepared = std::make_shared<Prepared>();
  if (owner) prepared->trees.push_back(std::move(owner));
  Preparer(*prepared).prepare(tree);
  return prepared;
}

SceneObject* build(const Prepared& prepared, SceneObject* parent, std::string_view name, std::string_view rootSuffix) {
  Builder builder(prepared);
  try {
    detail::BusyScope busy;
    SceneObject& root = builder.build(parent);
    builder.addComponents(name);
    finishConstruction(root);
    wake(root);
    // The creation steps see the template's own name; core code relies on it.
    if (root.isDestroyed()) return nullptr;  // a creation step destroyed its own instance
    if (!rootSuffix.empty()) {
      std::string renamed = root.name();
      renamed += rootSuffix;
      root.setName(std::move(renamed));
    }
    return &root;
  } catch (const std::exception& e) {
    // Nothing woke up, so this runs no hooks.
    if (SceneObject* partial = builder.created()) destroyImmediate(*partial);
    logError("Template \"" + std::string(name) + "\" cannot be instantiated: " + e.what());
    return nullptr;
  }
}

SceneObject* instantiateWithSuffix(std::string_view templateName, SceneObject* parent, std::string_view suffix) {
  TemplateState& s = state();
  std::shared_ptr<const Prepared> prepared;
  if (auto it = s.prepared.find(templateName); it != s.prepared.end()) {
    prepared = it->second;
  } else {
    std::string error;
    std::shared_ptr<const json> tree = findTree(templateName, error);
    if (!tree) {
      logError("Template \"" + std::string(templateName) + "\" cannot be instantiated: " + error);
      return nullptr;
    }
    const json& root = *tree;
    prepared = prepare(root, std::move(tree));
    // A bad one is read again each time: a missing file may have come meanwhile.
    if (!prepared->bad) s.prepared.emplace(std::string(templateName), prepared);
  }
  // Held here: a creation step may register templates, which empties the cache.
  return build(*prepared, parent, templateName, suffix);
}

}  // namespace

SceneObject* instantiateTree(const nlohmann::json& tree, SceneObject* parent, std::string_view name,
                             std::string_view rootSuffix) {
  return build(*prepare(tree, nullptr), parent, name, rootSuffix);
}

SceneObject* instantiate(std::string_view templateName, SceneObject* parent) {
  return instantiateWithSuffix(templateName, parent, "(Clone)");
}

SceneObject* instantiateKeepingName(std::string_view templateName, SceneObject* parent) {
  return instantiateWithSuffix(templateName, parent, "");
}

}  // namespace engine
