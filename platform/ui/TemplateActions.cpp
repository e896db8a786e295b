/*
 * Keeps a table of named operations and connects them to widget listeners as templates ask.
 * registerOperation fills the table; bindActions then has resolve check the pairs under a key and
 * adds one listener for each valid pair. Values travel as untyped pointers, so their type is
 * compared at binding and not again at the event. Names are looked up only at binding, so an
 * operation must be registered before that.
 */
#include "platform/ui/TemplateActions.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Log.h"

namespace ui {
namespace {

// An argument type of void marks an operation that takes no value.
struct Operation {
  std::type_index argument = std::type_index(typeid(void));
  std::function<void(engine::SceneObject&, const void*)> call;
};

// Entries are not erased, and an unordered_map keeps its elements in place as it grows, so Bound
// can point at one.
std::unordered_map<std::string, Operation>& operations() {
  static std::unordered_map<std::string, Operation> registered;
  return registered;
}

// Listeners hold a copy of this. The target is asked of its handle at each event, and a null
// result skips the call.
struct Bound {
  engine::Handle<engine::SceneObject> target;
  const Operation* operation;
  bool takesArgument;
};

// The valid pairs under key; each bad one logs one line naming the template.
std::vector<Bound> resolve(const engine::TemplateFields& fields, std::string_view key, const std::type_info& argument) {
  std::vector<Bound> bound;
  if (!fields.has(key)) return bound;
  const std::string where = "Template \"" + std::string(fields.templateName()) + "\": " + std::string(key);
  const nlohmann::json& list = fields.json().at(key);
  if (!list.is_array()) {
    engine::logError(where + " is not a list of target and operation pairs");
    return bound;
  }
  for (const nlohmann::json& pair : list) {
    // For an entry that is no object both iterators are end(); the test below checks is_object()
    // first and does not dereference them.
    const auto target = pair.is_object() ? pair.find("target") : pair.end();
    const auto operation = pair.is_object() ? pair.find("operation") : pair.end();
    if (!pair.is_object() || target == pair.end() || !target->is_string() || operation == pair.end() ||
        !operation->is_string()) {
      engine::logError(where + " holds an entry without a text target and operation");
      continue;
    }
    const std::string path = target->get<std::string>();
    const std::string name = operation->get<std::string>();
    engine::SceneObject* object = fields.findObject(path);
    if (!object) {
      engine::logError(where + " names no object \"" + path + "\"");
      continue;
    }
    const auto found = operations().find(name);
    if (found == operations().end()) {
      engine::logError(where + " names no operation \"" + name + "\"");
      continue;
    }
    // An operation without a value fits any event, while a bool operation under a slider's float
    // event is refused.
    const bool takesArgument = found->second.argument != std::type_index(typeid(void));
    if (takesArgument && found->second.argument != std::type_index(argument)) {
      engine::logError(where + ": the operation \"" + name + "\" takes another kind of value");
      continue;
    }
    bound.push_back({object, &found->second, takesArgument});
  }
  return bound;
}

template <class A>
void bindWithArgument(const engine::TemplateFields& fields, std::string_view key, Listeners<A>& listeners) {
  using Value = std::remove_reference_t<A>;
  for (const Bound& b : resolve(fields, key, typeid(Value))) {
    listeners.add([b](A value) {
      // The address is that of the listener's own float or bool, or of the event itself when A is
      // a reference, so an operation can change the event.
      if (engine::SceneObject* target = b.target.get())
        b.operation->call(*target, b.takesArgument ? static_cast<const void*>(&value) : nullptr);
    });
  }
}

}  // namespace

namespace detail {
void registerOperation(std::string name, const std::type_info& argument,
                       std::function<void(engine::SceneObject&, const void*)> call) {
  // A name registered again overwrites its entry in place, and listeners bound earlier then call
  // the new function.
  operations()[std::move(name)] = Operation{std::type_index(argument), std::move(call)};
}
}  // namespace detail

bool isOperationRegistered(std::string_view name) {
  return operations().contains(std::string(name));
}

void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<>& listeners) {
  for (const Bound& b : resolve(fields, key, typeid(void))) {
    listeners.add([b] {
      if (engine::SceneObject* target = b.target.get()) b.operation->call(*target, nullptr);
    });
  }
}

void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<float>& listeners) {
  bindWithArgument(fields, key, listeners);
}

void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<bool>& listeners) {
  bindWithArgument(fields, key, listeners);
}

void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<PointerEventData&>& listeners) {
  bindWithArgument(fields, key, listeners);
}

}  // namespace ui
