#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

// Holds one reference to a loaded id for as long as its scene object lives.
class ResourcesAutoReleaseMark : public engine::Component {
 public:
  std::string itemMark;

  void SetMark(std::string_view id);
  void onDestroy() override;
};
