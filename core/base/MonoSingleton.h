#pragma once

#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

// A component that is its type's one instance from its creation step on. A second one created while the
// first lives is reported and not taken.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }

  void awake() override {
    if (T* first = instance_.get(); first && first != this) {
      engine::logError("Get a second instance of this class" + engine::typeName(typeid(*this)));
      return;
    }
    instance_ = static_cast<T*>(this);
  }

 private:
  inline static engine::Handle<T> instance_;
};
