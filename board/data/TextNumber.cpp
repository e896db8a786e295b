/*
 * Reads integers and flags from board texts and cuts texts at a separator. Both readers trim
 * surrounding blanks first and answer unreadable input with 0 or false instead of an exception.
 */
#include "board/data/TextNumber.h"

#include <cctype>
#include <charconv>

#include "board/BoardLog.h"

namespace board {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int toInt(std::string_view text) {
  if (text.empty()) return 0;
  std::string_view digits = trimmed(text);
  // std::from_chars accepts no leading plus, so it is removed here. In "+-5" it stays, which makes
  // the text fail instead of reading as -5.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // Checking ptr refuses leftovers as in "12a", and ec catches overflow as in "3000000000". A text
  // of blanks alone also lands here and is logged.
  if (digits.empty() || ec != std::errc() || ptr != end) {
    logDebug("--(⊙︿⊙)--<string>强转<int>失败  string = " + std::string(text));
    return 0;
  }
  return value;
}

bool toBool(std::string_view text) {
  std::string_view t = trimmed(text);
  if (t == "1") return true;
  if (t.size() != 4) return false;
  std::string lower;
  for (char c : t) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower == "true";
}

std::vector<std::string> splitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace board
