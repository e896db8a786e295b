#pragma once

#include <string>
#include <string_view>

#include "core/util/SceneOps.h"
#include "core/util/TextForm.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Null-safe setters of the common UI widgets: a missing widget is left alone. Shared by both libraries.
struct WidgetOps {
  static void SetLabel(ui::Text* label, std::string_view text) {
    if (isPresent(label)) label->setText(std::string(text));
  }
  template <class T>
  static void SetLabel(ui::Text* label, const T& value) {
    if (isPresent(label)) label->setText(toText(value));
  }
  static void SetFillAmount(ui::Image* image, float amount) {
    if (isPresent(image)) image->setFillAmount(amount);
  }
  static void SetSlider(ui::Slider* slider, float value) {
    if (isPresent(slider)) slider->setValue(value);
  }
  // The sprite of that catalogue id.
  static void SetSprite(ui::Image* image, std::string_view id) {
    if (isPresent(image)) image->setSprite(utilityEnv().loadSpriteName(id));
  }
  static void SetImageGray(ui::Image*, bool) {}
};
