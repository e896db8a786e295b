#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/util/ConversionOps.h"
#include "core/util/TextFormatOps.h"

// The older static utility library. Its operations live in the shared families it derives from; what
// is declared here is what this library does differently from Commonfun, or has alone.
class CommonFunction : public ConversionOps, public FloatConversionOps<CommonFunction>, public TextFormatOps {
 public:
  CommonFunction() = delete;

  static const std::array<std::string, 4> PostName;
  static constexpr std::string_view Demo = "{0}:{1}";

  // A failure logs the fixed line, without the text.
  static float Convertfloat(std::string_view text);
};
