/*
 * Converts table cell texts: numbers, separated lists, quoted comma lines, UTF-8 characters and
 * backslash-u escapes. The functions share no state, and a failure comes back as a value: 0 with a
 * flag, an empty optional, -1, or the input unchanged. padTo8 and reversePairsOf8 count characters
 * through utf8Characters rather than bytes. unicodeEscapesToUtf8 reads each escape with escapeAt,
 * which relies on hexDigit, and encodes the result with appendUtf8.
 */
#include "core/util/workbook/CellText.h"

#include <limits>

#include "core/util/NumberParse.h"

namespace cells {
namespace {

// The lead byte carries the sequence length and the top bits, each following byte six more bits:
// 0x20AC becomes E2 82 AC.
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
  // The length test stands first, so the indexing after it stays inside the text; callers may pass
  // a position at or past the end.
  if (at + 6 > text.size() || text[at] != '\\' || (text[at + 1] != 'u' && text[at + 1] != 'U')) return -1;
  long unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    int digit = hexDigit(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

constexpr auto npos = std::string_view::npos;

}  // namespace

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int toInt(std::string_view text, bool* malformed) {
  if (malformed) *malformed = false;
  if (text.empty()) return 0;
  if (auto value = parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
    return static_cast<int>(*value);
  if (malformed) *malformed = true;
  return 0;
}

std::optional<float> toFloat(std::string_view text) {
  return parseFloat(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // An empty separator would match at the same position forever in the loop below.
  if (separator.empty()) return {std::string(text)};
  std::size_t start = 0;
  for (auto at = text.find(separator); at != npos; at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // Runs after the last separator too, so "a,,b" gives a, an empty piece and b, and "a," ends with
  // an empty piece.
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::vector<std::string> resolveCsv(std::string_view line) {
  std::vector<std::string> fields;
  std::string_view rest = line;
  while (rest.find(',') != npos) {
    const auto comma = rest.find(',');
    if (rest.front() != '"') {
      fields.emplace_back(rest.substr(0, comma));
      rest.remove_prefix(comma + 1);
    } else {
      rest.remove_prefix(1);
      const auto quote = rest.find('"');
      if (quote == npos) break;  // unclosed quote: the rest is the last field
      fields.emplace_back(rest.substr(0, quote));
      // Skips the closing quote together with the comma after it, or the quote alone at the end of
      // the line.
      rest.remove_prefix(rest.size() >= quote + 2 ? quote + 2 : quote + 1);
    }
    // A closing quoted field is taken whole here: x,"b,c" gives x and b,c. Another round of the
    // loop would split off an empty field after it.
    if (rest.size() >= 3 && rest.find('"', 1) == rest.size() - 1) {
      fields.emplace_back(rest.substr(1, rest.size() - 2));
      return fields;
    }
  }
  fields.emplace_back(rest);
  return fields;
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    // Takes at least one byte, so a stray continuation byte cannot stall the loop. The pieces are
    // views into the caller's text, which must outlive them.
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    out.push_back(text.substr(i, next - i));
    i = next;
  }
  return out;
}

std::string padTo8(std::string_view text) {
  // The comparison comes before the subtraction because the count is unsigned and 8 - count would
  // wrap for longer texts.
  const auto count = utf8Characters(text).size();
  return std::string(count < 8 ? 8 - count : 0, '0') + std::string(text);
}

std::string reversePairsOf8(std::string_view text) {
  const auto c = utf8Characters(text);
  if (c.size() != 8) return std::string(text);
  std::string out;
  for (int pair : {3, 2, 1, 0}) {
    out += c[static_cast<std::size_t>(2 * pair)];
    out += c[static_cast<std::size_t>(2 * pair + 1)];
  }
  return out;
}

std::string unicodeEscapesToUtf8(std::string_view text) {
  std::string out;
  // Six characters shrink to at most three bytes and a pair of twelve to four, so the output fits
  // this reservation.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const long unit = escapeAt(text, i);
    if (unit < 0) {
      out += text[i++];
      continue;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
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

}  // namespace cells
