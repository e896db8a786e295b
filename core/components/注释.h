#pragma once

#include <string_view>

// Remarks left in code that survive into the build; they do nothing.
class 注释 {
 public:
  注释() = delete;
  static void 备注(std::string_view) {}
};
