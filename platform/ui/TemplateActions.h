#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PointerEvents.h"

// Operations of component types bound to widget events in templates. A component type registers its named
// operations once:
//
//   ui::registerOperation<PanelWin>("PanelWin.OnCloseClick", &PanelWin::OnCloseClick);       // no argument
//   ui::registerOperation<PanelPause>("PanelPause.onMusic", &PanelPause::onMusic);           // float (slider)
//   ui::registerOperation<PanelPause>("PanelPause.onSound", &PanelPause::onSound);           // bool (toggle)
//   ui::registerOperation<sliderGame>("sliderGame.OnPointerDown", &sliderGame::OnPointerDown); // pointer event
//
// and a widget's template field lists (target, operation) pairs; the target is an object path in the template
// ("" is its root) and the operation runs on the first component of its type there, when the event comes:
//
//   {"type": "Button", "fields": {"onClick": [{"target": "", "operation": "PanelWin.OnCloseClick"}]}}
//
// Event fields: Button "onClick"; Toggle "onValueChanged" (bool, or an operation without argument); Slider
// "onValueChanged" (float, or none); EventTrigger "pointerDown", "pointerUp", "pointerClick", "pointerExit",
// "beginDrag", "drag", "endDrag" (pointer event, or none); RepeatingCall "onTick" (none). A target that names no
// object, an unknown operation or one of the wrong argument kind logs one line naming the template, and that
// pair is left out: the rest of the template works. A target whose component is gone when the event comes
// does nothing.
namespace ui {

namespace detail {
void registerOperation(std::string name, const std::type_info& argument,
                       std::function<void(engine::SceneObject&, const void*)> call);
}  // namespace detail

template <class T>
void registerOperation(std::string name, void (T::*method)()) {
  detail::registerOperation(std::move(name), typeid(void), [method](engine::SceneObject& o, const void*) {
    if (T* c = o.getComponent<T>()) (c->*method)();
  });
}
template <class T, class A>
requires(std::is_same_v<A, float> || std::is_same_v<A, bool>) void registerOperation(std::string name,
                                                                                     void (T::*method)(A)) {
  detail::registerOperation(std::move(name), typeid(A), [method](engine::SceneObject& o, const void* argument) {
    if (T* c = o.getComponent<T>()) (c->*method)(*static_cast<const A*>(argument));
  });
}
template <class T>
void registerOperation(std::string name, void (T::*method)(PointerEventData&)) {
  detail::registerOperation(std::move(name), typeid(PointerEventData),
                            [method](engine::SceneObject& o, const void* argument) {
                              if (T* c = o.getComponent<T>())
                                (c->*method)(*static_cast<PointerEventData*>(const_cast<void*>(argument)));
                            });
}
bool isOperationRegistered(std::string_view name);

// Adds the pairs listed under key to the listeners (see above).
void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<>& listeners);
void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<float>& listeners);
void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<bool>& listeners);
void bindActions(const engine::TemplateFields& fields, std::string_view key, Listeners<PointerEventData&>& listeners);

}  // namespace ui
