#include "core/util/ConversionOps.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/util/NumberParse.h"
#include "core/util/UtilityEnv.h"

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

int ConversionOps::ConvertInt(std::string_view text) {
  if (text.empty()) return 0;
  if (auto value = parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
    return static_cast<int>(*value);
  }
  utilityEnv().debugLog("--(⊙︿⊙)--<string>强转<int>失败  string = " + std::string(text));
  return 0;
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
      int digit = hexDigit(c);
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

namespace {

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The four hex digits of an escape at text[at] ("\uXXXX"), or -1 when there is none.
long escapeAt(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || (text[at + 1] != 'u' && text[at + 1] != 'U')) return -1;
  long unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    char c = text[i];
    int digit = hexDigit(c);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace

std::string ConversionOps::Static_Unicode2String(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const long unit = escapeAt(text, i);
    if (unit < 0) {
      out += text[i++];
      continue;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const long low = escapeAt(text, i + 6);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(out,
                   0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00));
        i += 12;
        continue;
      }
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      out += text.substr(i, 6);  // a half pair has no UTF-8 form: keep the escape
    } else {
      appendUtf8(out, static_cast<char32_t>(unit));
    }
    i += 6;
  }
  return out;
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
