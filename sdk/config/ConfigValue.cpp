/*
 * Converts JSON values to whole numbers, texts and booleans, and builds the configuration's
 * signature from the same text conversion. Numbers held in texts go through wholeOfText, which
 * toWhole and toBoolean share, and fractions end in fromDouble, so the 32-bit limit holds on each
 * path. signText sorts and joins the scalar members and configSignature hashes the result with the
 * salt. A change to how toText writes a value therefore also changes signatures.
 */
#include "sdk/config/ConfigValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/crypto/Digest.h"

namespace sdk::config {
namespace {

// A double holds both 32-bit limits exactly, so comparing against these loses nothing.
constexpr double kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kMax = std::numeric_limits<std::int32_t>::max();

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<std::int32_t> fromDouble(double value, std::string* why) {
  // The fraction is cut before the comparison, so 2147483647.9 passes as 2147483647 while
  // 2147483648.0 fails. The test must precede the cast, which is undefined for a value that does
  // not fit, and NaN needs isfinite because it compares false with both limits.
  if (!std::isfinite(value) || std::trunc(value) < kMin || std::trunc(value) > kMax) {
    if (why) *why = "out of range";
    return std::nullopt;
  }
  return static_cast<std::int32_t>(std::trunc(value));
}

std::optional<std::int32_t> wholeOfText(const std::string& raw, std::string* why) {
  const std::string text = trimmed(raw);
  if (text.empty()) {
    if (why) *why = "no number: \"" + raw + "\"";
    return std::nullopt;
  }
  std::int64_t whole = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars accepts a minus sign but no plus sign, so "+5" needs its sign skipped.
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, whole);
  if (ec == std::errc() && ptr == end) {
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
      if (why) *why = "out of range";
      return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
  }
  // Digits beyond 64 bits end here instead of being tried again as a floating-point number.
  if (ec == std::errc::result_out_of_range) {
    if (why) *why = "out of range";
    return std::nullopt;
  }
  // Texts that are not plain digits get a second try: for "12.7" from_chars stops at the point,
  // strtod reads 12.7 and fromDouble gives 12; "1e3" gives 1000.
  char* stop = nullptr;
  const double number = std::strtod(text.c_str(), &stop);
  // strtod must use up the whole text, and it would also take "nan", "inf" and hexadecimal such as
  // "0x10", which the letter test refuses.
  if (stop != text.c_str() + text.size() || text.find_first_of("nNiIxX") != std::string::npos) {
    if (why) *why = "no number: \"" + raw + "\"";
    return std::nullopt;
  }
  return fromDouble(number, why);
}

std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string shortestFloat(double value) {
  char buffer[64];
  // to_chars writes no terminating zero, so the text is cut at result.ptr. A float 3.0 gives "3",
  // where dump() would give "3.0".
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<std::int32_t> toWhole(const Json& value, std::string* why) {
  // Must come before the is_number_integer test, which is true for unsigned values as well;
  // reading a huge one as signed would wrap it.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) {
      if (why) *why = "out of range";
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer()) {
    const auto whole = value.get<std::int64_t>();
    if (whole < kMin || whole > kMax) {
      if (why) *why = "out of range";
      return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
  }
  if (value.is_number_float()) return fromDouble(value.get<double>(), why);
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string()) return wholeOfText(value.get<std::string>(), why);
  if (why) *why = std::string("no whole number in ") + value.type_name();
  return std::nullopt;
}

std::optional<std::string> toText(const Json& value, std::string* why) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) return shortestFloat(value.get<double>());
  if (value.is_boolean()) return std::string(value.get<bool>() ? "True" : "False");
  if (why) *why = std::string("no text in ") + value.type_name();
  return std::nullopt;
}

std::optional<bool> toBoolean(const Json& value, std::string* why) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  if (value.is_string()) {
    const std::string text = lower(trimmed(value.get<std::string>()));
    if (text == "true") return true;
    if (text == "false") return false;
    // wholeOfText's reason is dropped in favour of one that speaks of a boolean and quotes the
    // untrimmed text.
    std::string ignored;
    // The text is cut to a whole number first, so the text "0.5" gives false although the number
    // 0.5 gives true.
    if (auto whole = wholeOfText(text, &ignored)) return *whole != 0;
    if (why) *why = "no boolean: \"" + value.get<std::string>() + "\"";
    return std::nullopt;
  }
  if (why) *why = std::string("no boolean in ") + value.type_name();
  return std::nullopt;
}

bool takesPartInSignature(const Json& value) {
  return value.is_number() || value.is_string() || value.is_boolean();
}

std::string signatureText(const Json& value) {
  if (!takesPartInSignature(value)) return {};
  return toText(value, nullptr).value_or("");
}

std::string signText(const Json& config) {
  if (!config.is_object()) return {};
  // An ordered_json keeps members in insertion order, so sorting makes the result independent of
  // it: {"b": true, "a": 1.0, "c": null} gives "1-True".
  std::multimap<std::string, std::string> members;  // std::string's order is byte order
  for (const auto& [key, value] : config.items())
    if (takesPartInSignature(value)) members.emplace(key, signatureText(value));
  std::string text;
  bool first = true;
  for (const auto& [key, value] : members) {
    // A flag is used because the first value may itself be empty: {"a": "", "b": 2} must give
    // "-2".
    if (!first) text += "-";
    text += value;
    first = false;
  }
  return text;
}

std::string configSignature(const Json& config, const std::string& salt) {
  return crypto::md5Hex(signText(config) + salt);
}

}  // namespace sdk::config
