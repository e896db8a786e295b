#pragma once

#include <any>

#include "core/base/MyBehaviour.h"

// Base of pooled items: SetInit is called when an item is taken from its pool.
class PoolItemBase : public MyBehaviour {
 public:
  virtual void SetInit(std::any /*obj*/) {}
};
