#include <cmath>
#include <cstdlib>

#include "core/util/Commonfun.h"
#include "core/util/NumberParse.h"
#include "core/util/UtilityEnv.h"
#include "platform/crypto/Digest.h"

namespace {

template <class T, class Write>
std::string joined(const std::vector<T>& items, std::string_view separator, Write write) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += write(items[i]);
  }
  return text;
}

// Digits of a non-negative number with "," between groups of three.
std::string grouped(std::string digits) {
  const std::size_t length = digits.size();
  if (length < 4) return digits;
  std::size_t at = (length - 1) % 3 + 1;
  for (std::size_t n = 0; n < (length - 1) / 3; ++n, at += 4) digits.insert(at, ",");
  return digits;
}

}  // namespace

float Commonfun::Convertfloat(std::string_view text) {
  if (auto value = parseFloat(text)) return *value;
  utilityEnv().logError("尝试将 \"" + std::string(text) + "\" <string>强转<float>失败   ");
  return 0;
}

std::vector<std::string> Commonfun::StringToList(std::string_view text) {
  return SplitFromStringList(text, "/");
}

std::string Commonfun::ListToString(const std::vector<std::string>& items) {
  return joined(items, "/", [](const std::string& s) { return s; });
}

std::string Commonfun::ListIntToString(const std::vector<int>& items) {
  return joined(items, "_", [](int v) { return std::to_string(v); });
}

std::string Commonfun::ListFloatToString(const std::vector<float>& items) {
  return joined(items, "_", [](float v) { return toText(v); });
}

std::vector<int> Commonfun::ListStringToListInt(const std::vector<std::string>& items) {
  std::vector<int> values;
  for (const auto& item : items) values.push_back(ConvertInt(item));
  return values;
}

std::vector<float> Commonfun::ListStringToListFloat(const std::vector<std::string>& items) {
  std::vector<float> values;
  for (const auto& item : items) values.push_back(Convertfloat(item));
  return values;
}

std::vector<float> Commonfun::SplitFromFloatList(std::string_view text, std::string_view separator) {
  std::vector<float> values;
  for (const auto& piece : SplitFromStringList(text, separator)) {
    if (!piece.empty()) values.push_back(Convertfloat(piece));
  }
  return values;
}

std::vector<std::string> Commonfun::SplitArrayFromStringList(std::string_view text,
                                                             const std::vector<std::string>& separators) {
  if (text.empty()) return {};
  std::vector<std::string> items{std::string(text)};
  for (const auto& separator : separators) {
    std::vector<std::string> next;
    for (const auto& item : items) {
      // An empty item stays one empty item, as splitting it would.
      if (item.empty()) {
        next.emplace_back();
        continue;
      }
      for (auto& piece : SplitFromStringList(item, separator)) next.push_back(std::move(piece));
    }
    items = std::move(next);
  }
  return items;
}

std::string Commonfun::Num2String(int value) {
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  return (value < 0 ? "-" : "") + grouped(digits);
}

std::string Commonfun::Float2String(float value) {
  const float magnitude = std::fabs(value);
  const float whole = std::trunc(magnitude);
  const int hundredths = static_cast<int>((magnitude - whole) * 100.0f);
  std::string text = (value < 0 ? "-" : "") + grouped(std::to_string(static_cast<long long>(whole)));
  if (hundredths >= 10) return text + "." + std::to_string(hundredths);
  if (hundredths >= 1) return text + ".0" + std::to_string(hundredths);
  return text + ".00";
}

std::string Commonfun::PercentDes(int current, int maximum) {
  if (current >= maximum) return "100%";
  const long long percent = maximum == 0 ? 0 : static_cast<long long>(current) * 100 / maximum;
  return std::to_string(percent) + "%";
}

std::string Commonfun::StringMD5(std::string_view text) {
  return crypto::md5Hex(text);
}
