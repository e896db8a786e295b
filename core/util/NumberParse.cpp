/*
 * Turns number texts into optional values, with nullopt for every rejected text. Each parser trims
 * a view of the caller's text and hands the digits to std::from_chars, which must consume them to
 * the end. Integers are read as an unsigned magnitude with the sign kept apart; floating texts
 * must first pass a check of their form.
 */
#include "core/util/NumberParse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when the text is sign? digits [. digits] [e sign? digits] with at least one mantissa digit.
bool isDecimalForm(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together, so "1." and ".5" pass while "." and "+" stop
  // here.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == t.size();
}

template <class Float>
std::optional<Float> parseFloating(std::string_view text) {
  std::string_view t = trimmed(text);
  // from_chars would also take inf and nan, so the form is checked first; empty text fails here
  // too, which front() below needs.
  if (!isDecimalForm(t)) return std::nullopt;
  // from_chars accepts a leading minus but no plus.
  if (t.front() == '+') t.remove_prefix(1);
  Float value{};
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc{} || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
  std::string_view t = trimmed(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || !isDigit(t.front())) return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
  if (error != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  // Zero goes to the branch below, since magnitude - 1 would wrap round.
  if (negative && magnitude != 0) {
    // -(min + 1) fits even for the lowest int64, where -min would overflow. With min -5, "-5"
    // compares 4 with 4 and passes; "-6" compares 5 with 4 and fails.
    if (min >= 0 || magnitude - 1 > static_cast<std::uint64_t>(-(min + 1))) return std::nullopt;
    return -static_cast<std::int64_t>(magnitude - 1) - 1;
  }
  // A negative max is caught before the cast, which would make it a huge limit.
  if (max < 0 || magnitude > static_cast<std::uint64_t>(max)) return std::nullopt;
  if (static_cast<std::int64_t>(magnitude) < min) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

std::optional<double> parseDouble(std::string_view text) {
  return parseFloating<double>(text);
}
std::optional<float> parseFloat(std::string_view text) {
  return parseFloating<float>(text);
}
