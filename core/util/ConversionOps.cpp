#include "core/util/ConversionOps.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/util/NumberParse.h"
#include "core/util/UtilityEnv.h"
#include "core/util/workbook/CellText.h"

int ConversionOps::ConvertInt(std::string_view text) {
  bool malformed = false;
  const int value = cells::toInt(text, &malformed);
  if (malformed) utilityEnv().debugLog("--(⊙︿⊙)--<string>强转<int>失败  string = " + std::string(text));
  return value;
}

unsigned ConversionOps::ConvertUint(std::string_view text) {
  if (auto value = parseInteger(text, 0, std::numeric_limits<unsigned>::max())) return static_cast<unsigned>(*value);
  utilityEnv().debugLog("--(⊙︿⊙)--<string>强转<uint>失败");
  return 0;
}

std::int64_t ConversionOps::ConvertLong(std::string_view text) {
  return parseInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())
      .value_or(0);
}

std::uint8_t ConversionOps::ConvertByte(std::string_view text) {
  return static_cast<std::uint8_t>(parseInteger(text, 0, 255).value_or(0));
}

double ConversionOps::ConvertDouble(std::string_view text) {
  if (auto value = parseDouble(text)) return *value;
  utilityEnv().logError("--(⊙︿⊙)--<string>强转<double>失败");
  return 0;
}

bool ConversionOps::ConvertBool(std::string_view text) {
  return text == "1";
}

void logConvertfloat2Failure() {
  utilityEnv().logError("--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对");
}

std::string ConversionOps::ChangeNumber(int value) {
  return std::to_string(value);
}

std::string ConversionOps::IntToString(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned>(value));
  return buffer;
}

std::string ConversionOps::IntToString(int value, int length) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < length) text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
  return text;
}

std::string ConversionOps::ConvertColorToString(Color color) {
  auto channel = [](float c) { return IntToString(static_cast<int>(c * 255.0f)); };
  return "[" + channel(color.r) + channel(color.g) + channel(color.b) + "]";
}

Color ConversionOps::ConvertStringToColor(std::string_view code) {
  constexpr Color kWhite{1, 1, 1, 1};
  if (code.size() != 8) return kWhite;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    auto pair = code.substr(1 + 2 * i, 2);
    unsigned byte = 0;
    for (char c : pair) {
      int digit = cells::hexDigit(c);
      if (digit < 0) return kWhite;  // not a colour code
      byte = byte * 16 + static_cast<unsigned>(digit);
    }
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], 1};
}

std::string ConversionOps::BoolListToString(const std::vector<bool>& flags) {
  std::string text;
  text.reserve(flags.size());
  for (bool flag : flags) text += flag ? '1' : '0';
  return text;
}

std::vector<bool> ConversionOps::StringToBoolList(std::string_view text) {
  std::vector<bool> flags;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // rest of a multi-byte character
    flags.push_back(c == '1');
  }
  return flags;
}

std::string ConversionOps::fitToLength(std::string text, int length) {
  const std::size_t wanted = length > 0 ? static_cast<std::size_t>(length) : 0;
  const std::size_t count = characterCount(text);
  if (count > wanted) return std::string(firstCharacters(text, wanted));
  text.append(wanted - count, ' ');
  return text;
}

std::string ConversionOps::RemoveTerminate(std::string text) {
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::string ConversionOps::Static_Unicode2String(std::string_view text) {
  return cells::unicodeEscapesToUtf8(text);
}

void resolveProperties(const PropertyTable& properties, const StringDict& values, float (*toFloat)(std::string_view)) {
  for (const auto& entry : values) {
    const auto& name = entry.first;
    const auto& text = entry.second;  // a plain reference, so the lambda below may capture it
    for (const auto& property : properties) {
      if (property.name != name) continue;
      std::visit(
          [&](auto target) {
            using Target = decltype(target);
            if constexpr (std::is_same_v<Target, int*>) *target = ConversionOps::ConvertInt(text);
            if constexpr (std::is_same_v<Target, std::string*>) *target = text;
            if constexpr (std::is_same_v<Target, bool*>) *target = ConversionOps::ConvertBool(text);
            if constexpr (std::is_same_v<Target, float*>) *target = toFloat(text);
          },
          property.target);
      break;
    }
  }
}
