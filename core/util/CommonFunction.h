#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/util/UtilityFamilies.h"

// The older static utility library. Its operations live in the shared families it derives from; what
// is declared here is what this library does differently from Commonfun, or has alone.
class CommonFunction : public UtilityFamilies<CommonFunction> {
 public:
  CommonFunction() = delete;

  static const std::array<std::string, 4> PostName;
  static constexpr std::string_view Demo = "{0}:{1}";

  // A failure logs the fixed line, without the text.
  static float Convertfloat(std::string_view text);

  // "MM-dd HH:mm" in UTC+8, without the year.
  static std::string GetTime2(int unixSeconds);

  // The text before the last "\\", else before the last "//"; the path itself when it has neither.
  static std::string Static_GetFolderByPaht(std::string_view path);

  // Weights of zero or below stay in the cumulative list (and can never be drawn past).
  static int RandomKeyByWeight(const OrderedDict<int, int>& weights);
};
