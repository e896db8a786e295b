/*
 * Cuts texts at a separator, either into owned strings or, with pieceCount and pieceAt, piece by
 * piece without copying.
 */
#include "board/data/TextSplit.h"

#include <algorithm>

namespace board {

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

std::size_t pieceCount(std::string_view text, char separator) {
  // "a,,b" has two separators and so three pieces; the empty text has one.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

// Each call scans from the start of the text, and the view returned points into the caller's text,
// which must outlive it.
std::string_view pieceAt(std::string_view text, char separator, std::size_t index) {
  std::size_t start = 0;
  for (; index > 0; --index) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) return {};
    start = at + 1;
  }
  const std::size_t end = text.find(separator, start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace board
