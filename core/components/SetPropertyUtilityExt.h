#pragma once

#include <memory>

#include "platform/media/Color.h"

// Setters that tell whether they changed the stored value.
class SetPropertyUtilityExt {
 public:
  SetPropertyUtilityExt() = delete;

  static bool SetColor(media::Color& currentValue, media::Color newValue) {
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
  }
  // A shared object: unchanged when both are absent or both are the same object.
  template <class T>
  static bool SetClass(std::shared_ptr<T>& currentValue, std::shared_ptr<T> newValue) {
    if (currentValue == newValue) return false;
    currentValue = std::move(newValue);
    return true;
  }
  template <class T>
  static bool SetStruct(T& currentValue, T newValue) {
    if (currentValue == newValue) return false;
    currentValue = std::move(newValue);
    return true;
  }
};
