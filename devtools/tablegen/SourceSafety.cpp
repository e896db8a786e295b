/*
 * Turns workbook text into pieces that can be pasted into generated C++: a name is accepted or
 * refused as it stands, while free text is rewritten to fit a string literal or a comment. The
 * functions keep no state and work byte by byte, so non-ASCII UTF-8 text is refused in names but
 * passes through literals and comments unchanged.
 */
#include "devtools/tablegen/SourceSafety.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "devtools/tablegen/Error.h"

namespace tablegen {
namespace {

// Matched whole and case-sensitively: "class" is refused, "Class" passes. The last five entries
// are not reserved words, but have a special meaning in some places or, like NULL, are a macro.
constexpr std::string_view kKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",      "final",     "override",   "import",    "module",   "NULL"};

// Compares ASCII ranges directly, so the locale has no influence and a byte above 0x7F is no
// letter.
bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

bool isSafeIdentifier(std::string_view name) {
  if (name.empty() || !isLetter(name.front())) return false;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); }))
    return false;
  return std::find(std::begin(kKeywords), std::end(kKeywords), name) == std::end(kKeywords);
}

void requireIdentifier(std::string_view what, std::string_view name) {
  if (!isSafeIdentifier(name)) throw Error(std::string(what) + " \"" + std::string(name) + "\" is no usable C++ name");
}

std::string quotedLiteral(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '?':
        out += "\\?";
        break;  // no trigraphs
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char escape[8];
          // Three digits are always written because an octal escape ends after three: byte 0x01
          // followed by the digit 2 gives \0012, still two characters.
          std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string commentText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      out += ' ';
    } else if (c == '/' && !out.empty() && out.back() == '*') {
      continue;
    } else if (c == '\\') {
      out += '/';  // a backslash at the end would continue the comment onto the next line
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tablegen
