/*
 * Turns flat text into lists, dictionaries and groups, and dictionaries back into text, by
 * searching for marks and cutting out what lies between them. An absent mark is reported as -1,
 * and the callers build their stop conditions on that value. The two loose object readers work on
 * a copy and erase what they have read from its front, while the group readers move a view along
 * the caller's text. Line files pass through the key-value reader one line at a time. No state is
 * kept between calls.
 */
#include "core/util/TextFormatOps.h"

#include <algorithm>

#include "core/data/JsonManager.h"
#include "core/resource/PackedAssets.h"
#include "core/util/ConversionOps.h"
#include "core/util/workbook/CellText.h"

namespace {

constexpr auto npos = std::string_view::npos;

// Gives -1 instead of npos so that callers can add 1 and compare signed positions: an absent
// opening mark becomes start 0.
int indexOf(std::string_view text, std::string_view what) {
  auto at = text.find(what);
  return at == npos ? -1 : static_cast<int>(at);
}

std::string withoutChars(std::string_view text, std::string_view drop) {
  std::string out;
  for (char c : text) {
    if (drop.find(c) == npos) out += c;
  }
  return out;
}

// Index of the closing mark of the first group, or -1 (also when the first closing mark leads the text).
int findClosing(std::string_view text, char open, char close) {
  const auto first = text.find(close);
  // A closing mark at position 0 has nothing in front of it, so group readers get -1 and stop.
  if (first == npos || first == 0) return -1;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == open) ++depth;
    // Nested groups raise the depth, so "{a,{b}}" gives 6, the outer brace, not 5. A closing mark
    // with no opening one takes the depth below zero and is also returned.
    if (text[i] == close && --depth <= 0) return static_cast<int>(i);
  }
  return -1;
}

// The key of a loose object member: braces (and with brackets, square ones) dropped, quotes and blanks removed.
std::string looseKey(std::string_view raw, bool dropBrackets) {
  return withoutChars(raw, dropBrackets ? "{}[]\" " : "{}\" ");
}

// Calls visit with each piece of the text between separators, empty pieces included; nothing for an empty
// text, the whole text for an empty separator.
template <class Visit>
void forEachPiece(std::string_view text, std::string_view separator, Visit visit) {
  if (text.empty()) return;
  if (separator.empty()) return visit(text);
  std::size_t start = 0;
  for (auto at = text.find(separator); at != npos; at = text.find(separator, start)) {
    visit(text.substr(start, at - start));
    start = at + separator.size();
  }
  visit(text.substr(start));
}

}  // namespace

std::vector<std::string> TextFormatOps::SplitFromStringList(std::string_view text, std::string_view separator) {
  return cells::split(text, separator);
}

// Empty pieces are dropped and not read as 0, so "1,,2" gives two numbers and later positions
// shift down.
std::vector<int> TextFormatOps::SplitFromList(std::string_view text, std::string_view separator) {
  std::vector<int> values;
  forEachPiece(text, separator, [&](std::string_view piece) {
    if (!piece.empty()) values.push_back(ConversionOps::ConvertInt(piece));
  });
  return values;
}

// Splitting "{{a = 1},{b = 2}}" at "},{" leaves "{{a = 1" and "b = 2}}", so only the first piece
// carries opening braces and only the last carries closing ones. A piece without " = ", or with
// nothing before it, is skipped. A later duplicate key replaces the earlier value.
StringDict TextFormatOps::StringToDictionary(std::string_view line) {
  StringDict dict;
  const auto pieces = SplitFromStringList(line, "},{");
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string_view piece = pieces[i];
    const auto equals = piece.find(" = ");
    if (equals == npos || equals == 0) continue;
    const std::size_t keyStart = i == 0 ? 2 : 0;
    if (equals < keyStart) continue;  // too short to hold the opening braces and a key
    std::size_t valueEnd = piece.size();
    if (i + 1 == pieces.size()) {
      // The 3 is the length of " = " and the 2 that of the closing braces. Without this test the
      // subtraction in the substr length could wrap around.
      if (valueEnd < equals + 3 + 2) continue;  // the closing braces are missing
      valueEnd -= 2;
    }
    std::string value(piece.substr(equals + 3, valueEnd - (equals + 3)));
    // If the line ends in a carriage return, the cut of two characters takes it and one brace, and
    // this removes the brace left over. It also drops braces inside the last value.
    if (i + 1 == pieces.size()) value = withoutChars(value, "}");
    dict[std::string(piece.substr(keyStart, equals - keyStart))] = std::move(value);
  }
  return dict;
}

// Every entry adds a trailing comma and the last one is popped before the outer braces go on. An
// empty dictionary gives "{}", which StringToDictionary reads back as empty. Nothing is escaped,
// so "},{" inside a value would split the entry on reading.
std::string TextFormatOps::DictionaryToString(const StringDict& dict) {
  std::string text;
  for (const auto& [key, value] : dict) text += "{" + key + " = " + value + "},";
  if (!text.empty()) text.pop_back();
  return "{" + text + "}";
}

std::string TextFormatOps::DictionaryToString(const StringDict* dict) {
  return dict ? DictionaryToString(*dict) : "";
}

// Tries the path as given first, then with ".txt" added; if neither can be read the list is empty.
std::vector<StringDict> TextFormatOps::LoadTxtFromDictionaryList(std::string_view assetPath) {
  std::vector<StringDict> records;
  auto text = core::readPackedAsset(assetPath);
  if (!text) text = core::readPackedAsset(std::string(assetPath) + ".txt");
  if (!text) return records;
  // Blank lines add empty records too, so a record's index equals its line's index, and a final
  // newline yields one more empty record.
  forEachPiece(*text, "\n", [&](std::string_view line) { records.push_back(StringToDictionary(line)); });
  return records;
}

// Reads one member per pass, up to the next comma, and erases it from the front. In {"a":1,"b":2}
// the first colon is at 4 and the comma at 6, so "a" gets the one character between them. Values
// keep their quotes; a member whose value opens with a square bracket adds no entry.
StringDict TextFormatOps::JsonStringToDictionary(std::string_view input) {
  StringDict dict;
  std::string text(input);
  for (int colon = indexOf(text, ":"); colon >= 1; colon = indexOf(text, ":")) {
    const std::string key = looseKey(std::string_view(text).substr(0, colon), false);
    const int left = FindMidLeft(text);
    const int right = FindMidRight(text);
    const int comma = indexOf(text, ",");
    // Chosen so that end + 3 is the position just past the comma. With no comma it is the whole
    // size, which makes the size test below end the loop.
    const int end = comma > 2 ? comma - 2 : static_cast<int>(text.size());
    if (left == colon + 1) {
      if (right < 0) break;  // unclosed list
      text.erase(0, static_cast<std::size_t>(right));
    } else {
      // Past this point the length cannot be negative, which as an unsigned count would take the
      // whole rest of the text.
      if (comma >= 3 && comma <= colon) break;  // a comma before the colon: malformed
      const std::size_t length = comma >= 3 ? static_cast<std::size_t>(comma - colon - 1) : npos;
      dict[key] = text.substr(static_cast<std::size_t>(colon) + 1, length);
    }
    if (static_cast<std::size_t>(end) + 3 > text.size()) break;
    text.erase(0, static_cast<std::size_t>(end) + 3);
  }
  return dict;
}

// Unlike JsonStringToDictionary this one stores lists as raw text, and isList records for each
// stored key whether its value was a list. Flags already in isList are not cleared.
StringDict TextFormatOps::JsonStringToDictionaryAll(std::string_view input, OrderedDict<std::string, bool>& isList) {
  StringDict dict;
  std::string text(input);
  // Quotes become blanks, not nothing, so positions hold, and a quoted value keeps a blank on
  // either side: "x" is stored as " x ". Keys lose their blanks in looseKey.
  std::replace(text.begin(), text.end(), '"', ' ');
  for (int colon = indexOf(text, ":"); colon >= 1; colon = indexOf(text, ":")) {
    const std::string key = looseKey(std::string_view(text).substr(0, colon), true);
    const int left = FindMidLeft(text);
    const int right = FindMidRight(text);
    const int comma = indexOf(text, ",");
    if (left == colon + 1) {
      if (right < 0) break;  // unclosed list
      // Steps over the closing bracket and the one character after it, which ends up in the stored
      // value: [1,2] before another member is kept as "[1,2],". The min covers a list that ends
      // the text.
      const std::size_t after = std::min(text.size(), static_cast<std::size_t>(right) + 2);
      dict[key] = text.substr(static_cast<std::size_t>(left), after - static_cast<std::size_t>(left));
      isList[key] = true;
      text.erase(0, after);
      continue;
    }
    const int length = comma >= 3 ? comma - colon - 1 : static_cast<int>(text.size()) - colon - 1;
    // A comma ahead of the colon makes the length negative; the value is then empty, and the loop
    // goes on.
    dict[key] = length > 0 ? text.substr(static_cast<std::size_t>(colon) + 1, static_cast<std::size_t>(length)) : "";
    isList[key] = false;
    const int end = comma > 2 ? comma - 2 : static_cast<int>(text.size());
    if (static_cast<std::size_t>(end) + 3 > text.size()) break;
    text.erase(0, static_cast<std::size_t>(end) + 3);
  }
  return dict;
}

int TextFormatOps::FindMidLeft(std::string_view text) {
  return indexOf(text, "[");
}
int TextFormatOps::FindMidRight(std::string_view text) {
  return findClosing(text, '[', ']');
}
int TextFormatOps::FindBigLeft(std::string_view text) {
  return indexOf(text, "{");
}
int TextFormatOps::FindBigRight(std::string_view text) {
  return findClosing(text, '{', '}');
}

// Returns the contents of the top-level brace groups; text between groups is passed over, and
// inner braces stay in the item, so "{a,{b}},{c}" gives "a,{b}" and "c".
std::vector<std::string> TextFormatOps::StringApBrackets(std::string_view text) {
  std::vector<std::string> groups;
  for (;;) {
    const int start = FindBigLeft(text) + 1;
    const int end = FindBigRight(text);
    // With no braces left start is 0 and end is -1. An empty group has start equal to end, so it
    // stops the walk as well.
    if (start >= end) break;
    groups.emplace_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    text.remove_prefix(static_cast<std::size_t>(end) + 1);
  }
  return groups;
}

// Peels off one outer pair first, so "{{a},{b}}" gives "a" and "b", where StringApBrackets would
// give the single item "{a},{b}".
std::vector<std::string> TextFormatOps::StringApBrackets2(std::string_view text) {
  const int start = FindBigLeft(text) + 1;
  const int end = FindBigRight(text);
  if (start >= end) return {};
  return StringApBrackets(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

// Pairs the first left mark with the first right mark and does not count nesting, so "[a[b]]"
// gives "a[b". Offsets advance by one character, which presumes marks of length one. For
// "[a][b]tail" the items are "a" and "b", and remaining is "tail".
std::vector<std::string> TextFormatOps::ResolveStringToListRef(std::string_view source, std::string& remaining,
                                                               std::string_view left, std::string_view right) {
  std::vector<std::string> items;
  std::string_view text = source;
  for (;;) {
    const int start = indexOf(text, left) + 1;
    const int end = indexOf(text, right);
    if (start >= end) break;
    items.emplace_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    text.remove_prefix(static_cast<std::size_t>(end) + 1);
  }
  // Written last, through a temporary copy, so source may view the same string as remaining.
  remaining = std::string(text);
  return items;
}

std::vector<std::string> TextFormatOps::ResolveStringToList(std::string_view source, std::string_view left,
                                                            std::string_view right) {
  std::string remaining;
  return ResolveStringToListRef(source, remaining, left, right);
}

// The outputs are cleared before text is read, so text must not view either of them. "max hp = 10"
// gives "maxhp" and "10". Without an equals sign, or with one in front, the whole text becomes the
// key with its blanks kept.
void TextFormatOps::ResolveKeyValue(std::string_view text, std::string& key, std::string& value) {
  key.clear();
  value.clear();
  if (text.empty()) return;
  const std::string compact = withoutChars(text, " ");
  const auto equals = compact.find('=');
  if (equals != npos && equals >= 1) {
    key = compact.substr(0, equals);
    value = compact.substr(equals + 1);
  } else {
    key = std::string(text);
  }
}

// Splits at the first equals sign, so "a=b=c" maps "a" to "b=c". Texts with no key or no sign are
// skipped, and a repeated key takes the later value.
StringDict TextFormatOps::ArrayToDictionaryFormstring(const std::vector<std::string>& texts) {
  StringDict dict;
  for (const auto& text : texts) {
    const std::string compact = withoutChars(text, " ");
    const auto equals = compact.find('=');
    if (equals != npos && equals >= 1) dict[compact.substr(0, equals)] = compact.substr(equals + 1);
  }
  return dict;
}

OrderedDict<std::string, int> TextFormatOps::ArrayToDictionary(const std::vector<std::string>& texts) {
  OrderedDict<std::string, int> dict;
  for (const auto& [key, value] : ArrayToDictionaryFormstring(texts)) dict[key] = ConversionOps::ConvertInt(value);
  return dict;
}

std::vector<std::string> TextFormatOps::ResolveCSV(std::string_view line) {
  return cells::resolveCsv(line);
}

// The header only declares jsonValue, so returning it by value needs the full type from
// JsonManager.h here.
jsonValue TextFormatOps::ResolveJson(std::string_view text) {
  jsonValue value;
  value.Resolve(text);
  return value;
}
