/*
 * Looks up child transforms and passes a null start through as nullptr, so lookups can be nested
 * and only the last result tested.
 */
#pragma once

#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

// The child transform at a slash-separated path, or nullptr.
class SceneObjectHelper {
 public:
  SceneObjectHelper() = delete;

  static engine::Transform* find(const engine::SceneObject* obj, std::string_view path) {
    return obj ? find(&obj->transform(), path) : nullptr;
  }
  static engine::Transform* find(const engine::Transform* trans, std::string_view path) {
    return trans ? trans->find(path) : nullptr;
  }
};
