#pragma once

#include <any>
#include <string>

#include "platform/engine/Callback.h"
#include "platform/engine/Component.h"

// Holder of the callback types used across the game.
class MyDelegate : public engine::Component {
 public:
  using VoidDelegate = engine::Callback<>;
  using IntDelegate = engine::Callback<int>;
  using VoidDelegateObj = engine::Callback<std::any>;
  using StringDelegate = engine::Callback<std::string>;
};
