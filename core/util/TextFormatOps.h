#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/OrderedDict.h"

class jsonValue;  // core/data/JsonManager.h

// Readers and writers of the game's small text formats: separated lists, the key-value line
// ("{{key = value},{key2 = value2}}"), a loose reader of flat object texts, brace and bracket groups
// and one CSV line. Every reader is bounds-safe: on malformed input it stops or skips the bad piece and
// returns what it read. Shared by both utility libraries.
struct TextFormatOps {
  static std::vector<std::string> SplitFromStringList(std::string_view text, std::string_view separator);
  static std::vector<int> SplitFromList(std::string_view text, std::string_view separator);

  static StringDict StringToDictionary(std::string_view line);
  static std::string DictionaryToString(const StringDict& dict);
  static std::string DictionaryToString(const StringDict* dict);  // no dictionary gives ""
  static std::vector<StringDict> LoadTxtFromDictionaryList(std::string_view assetPath);

  static StringDict JsonStringToDictionary(std::string_view text);
  static StringDict JsonStringToDictionaryAll(std::string_view text, OrderedDict<std::string, bool>& isList);

  static int FindMidLeft(std::string_view text);
  static int FindMidRight(std::string_view text);
  static int FindBigLeft(std::string_view text);
  static int FindBigRight(std::string_view text);
  static std::vector<std::string> StringApBrackets(std::string_view text);
  static std::vector<std::string> StringApBrackets2(std::string_view text);

  static std::vector<std::string> ResolveStringToList(std::string_view source, std::string_view left = "[",
                                                      std::string_view right = "]");
  static std::vector<std::string> ResolveStringToListRef(std::string_view source, std::string& remaining,
                                                         std::string_view left = "[", std::string_view right = "]");
  static void ResolveKeyValue(std::string_view text, std::string& key, std::string& value);
  static OrderedDict<std::string, int> ArrayToDictionary(const std::vector<std::string>& texts);
  static StringDict ArrayToDictionaryFormstring(const std::vector<std::string>& texts);

  static std::vector<std::string> ResolveCSV(std::string_view line);

  // A new tree node that has read the text (see jsonValue::Resolve).
  static jsonValue ResolveJson(std::string_view text);
};
