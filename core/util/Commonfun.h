#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/ConversionOps.h"
#include "core/util/TextFormatOps.h"

// The newer static utility library: everything the older CommonFunction offers (through the same
// shared families), plus what is declared here, which it has alone or does differently.
class Commonfun : public ConversionOps, public FloatConversionOps<Commonfun>, public TextFormatOps {
 public:
  Commonfun() = delete;

  // A failure, the empty text included, logs a line that quotes the text.
  static float Convertfloat(std::string_view text);

  // Lists written as text: "/" between texts, "_" between numbers.
  static std::vector<std::string> StringToList(std::string_view text);
  static std::string ListToString(const std::vector<std::string>& items);
  static std::string ListIntToString(const std::vector<int>& items);
  static std::string ListFloatToString(const std::vector<float>& items);
  static std::vector<int> ListStringToListInt(const std::vector<std::string>& items);
  static std::vector<float> ListStringToListFloat(const std::vector<std::string>& items);
  static std::vector<float> SplitFromFloatList(std::string_view text, std::string_view separator);
  static std::vector<std::string> SplitArrayFromStringList(std::string_view text,
                                                           const std::vector<std::string>& separators);

  // Numbers for display: thousands grouped by ",", two truncated decimals, a percentage.
  static std::string Num2String(int value);
  static std::string Float2String(float value);
  static std::string PercentDes(int current, int maximum);

  // MD5 of the text's UTF-8 bytes, 32 lower-case hex digits.
  static std::string StringMD5(std::string_view text);
};
