#pragma once

#include <any>
#include <vector>

#include "platform/engine/Callback.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// The callback types of the frame scheduler. A callback is identified by its target and method (see
// engine::Callback), so registering an equal callback again addresses the same entry.
struct DelayDelegates {
  using VoidDelegate = engine::Callback<>;
  using IntDelegate = engine::Callback<int>;
  using ObjectDelegate = engine::Callback<std::any>;
  using FloatDelegate = engine::Callback<float>;
  template <class T>
  using ListIntDelegate = engine::Callback<std::vector<T>>;

  // The scene object an entry belongs to; gone once it is destroyed, and when it was never given.
  using Owner = engine::Handle<engine::SceneObject>;
};
