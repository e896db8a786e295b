#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text conversions of table cells, shared by the game's utility libraries and the build-time table
// generator. Pure functions: no logging, no engine; the callers decide what a bad text reports.
namespace cells {

// The int of a decimal text; 0 for the empty text, 0 and *malformed set for a text that is no int.
int toInt(std::string_view text, bool* malformed = nullptr);
// The float of a decimal text (C locale), or nothing.
std::optional<float> toFloat(std::string_view text);
// The pieces between separators, empty pieces kept; nothing for an empty text, the whole text for an empty
// separator.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// One comma-separated line: a field in double quotes keeps its commas, the quotes go.
std::vector<std::string> resolveCsv(std::string_view line);
// The text's UTF-8 characters, each as its bytes (a broken sequence still gives one piece per lead byte).
std::vector<std::string_view> utf8Characters(std::string_view text);
// Left-padded with "0" to 8 characters; longer texts unchanged.
std::string padTo8(std::string_view text);
// An 8-character text with its character pairs in reverse order (GHEFCDAB for ABCDEFGH); other lengths unchanged.
std::string reversePairsOf8(std::string_view text);
// The value of a hex digit (either case), or -1.
int hexDigit(char c);
// Every escape of a backslash, "u" and four hex digits replaced by its character in UTF-8 (surrogate pairs
// joined; a lone half kept as written).
std::string unicodeEscapesToUtf8(std::string_view text);

}  // namespace cells
