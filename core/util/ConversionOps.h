#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/util/OrderedDict.h"
#include "core/util/TextForm.h"
#include "core/util/Vectors.h"

// A record's settable properties by name, for ReSolveValue. A property of a kind that ReSolveValue does
// not set is listed with std::monostate and left alone.
struct PropertyRef {
  std::string name;
  std::variant<std::monostate, int*, std::string*, bool*, float*> target;
};
using PropertyTable = std::vector<PropertyRef>;

// Safe conversions between texts, numbers, colours and flag lists: a bad text gives 0 and never stops
// the game. Shared by both utility libraries.
struct ConversionOps {
  static int ConvertInt(std::string_view text);
  template <class T>
  static int ConvertInt2(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
      return value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return ConvertInt(value);
    } else {
      return ConvertInt(toText(value));
    }
  }
  static unsigned ConvertUint(std::string_view text);
  static std::int64_t ConvertLong(std::string_view text);
  static std::uint8_t ConvertByte(std::string_view text);
  static double ConvertDouble(std::string_view text);
  static bool ConvertBool(std::string_view text);

  static std::string ChangeNumber(int value);
  static std::string IntToString(int value);              // lower-case hex, at least 2 digits
  static std::string IntToString(int value, int length);  // decimal, "0" put in front up to length
  static std::string ConvertColorToString(Color color);
  static Color ConvertStringToColor(std::string_view code);

  static std::string BoolListToString(const std::vector<bool>& flags);
  static std::vector<bool> StringToBoolList(std::string_view text);
  template <class T>
  static std::string FormatString(const T& value, int length) {
    return fitToLength(toText(value), length);
  }
  static std::string RemoveTerminate(std::string text);
  static std::string Static_Unicode2String(std::string_view text);

 protected:
  static std::string fitToLength(std::string text, int length);
};

void resolveProperties(const PropertyTable& properties, const StringDict& values, float (*toFloat)(std::string_view));

// The conversions that go through a library's own float parser, which differ in what they log.
template <class Library>
struct FloatConversionOps {
  template <class T>
  static float Convertfloat2(const T& value);
  static Vector3 String2Vector3(std::string_view x, std::string_view y, std::string_view z) {
    return {Library::Convertfloat(x), Library::Convertfloat(y), Library::Convertfloat(z)};
  }
  static void ReSolveValue(const PropertyTable& properties, const StringDict& values) {
    resolveProperties(properties, values, &Library::Convertfloat);
  }
  template <class Record>
  requires requires(Record& r) {
    { r.properties() } -> std::convertible_to<PropertyTable>;
  }
  static void ReSolveValue(Record& record, const StringDict& values) { ReSolveValue(record.properties(), values); }
};

void logConvertfloat2Failure();

template <class Library>
template <class T>
float FloatConversionOps<Library>::Convertfloat2(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return value;
  } else if constexpr (std::is_same_v<T, int>) {
    return Library::Convertfloat(std::to_string(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Library::Convertfloat(value);
  } else {
    logConvertfloat2Failure();
    return 0;
  }
}
