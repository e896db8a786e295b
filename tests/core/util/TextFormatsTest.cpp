/*
 * Feeds literal inputs to the text helpers of CommonFunction and Commonfun and compares the
 * results exactly, so outcomes on malformed input are pinned as firmly as the plain ones. Larger
 * groups are tables of cases run in a loop, with the input streamed into the failure message. The
 * suite is an alias of UtilityFixture, so the utility environment is reset around each test. JSON
 * trees are first flattened to one line by outline, which lets a whole tree be compared as a
 * string. The packed asset test also sets asset roots and writes to disk, and clears both at its
 * end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/JsonManager.h"
#include "core/resource/PackedAssets.h"
#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

using TextFormats = UtilityFixture;
using Texts = std::vector<std::string>;

TEST_F(TextFormats, SeparatedLists) {
  // Empty pieces keep their place here, at the ends as well as in the middle, but an empty text
  // gives an empty list and not a list with one empty piece.
  EXPECT_EQ(CommonFunction::SplitFromStringList("1,,2", ","), (Texts{"1", "", "2"}));
  EXPECT_EQ(CommonFunction::SplitFromStringList("", ","), Texts{});
  EXPECT_EQ(CommonFunction::SplitFromStringList(",a,", ","), (Texts{"", "a", ""}));
  EXPECT_EQ(CommonFunction::SplitFromStringList("a--b-c", "--"), (Texts{"a", "b-c"}));
  EXPECT_EQ(CommonFunction::SplitFromStringList("abc", ""), (Texts{"abc"}));
  // The number readers drop empty pieces, so "1,,2" gives two numbers and later positions shift. A
  // piece that is present but not a number stays as 0.
  EXPECT_EQ(CommonFunction::SplitFromList("1,,2", ","), (std::vector<int>{1, 2}));
  EXPECT_EQ(CommonFunction::SplitFromList("3,x", ","), (std::vector<int>{3, 0}));

  EXPECT_EQ(Commonfun::StringToList("a/b//c"), (Texts{"a", "b", "", "c"}));
  EXPECT_EQ(Commonfun::ListToString({"a", "b"}), "a/b");
  EXPECT_EQ(Commonfun::ListToString({}), "");
  // Numbers are joined with "_" while texts are joined with "/", so the default StringToList does
  // not take this output apart again.
  EXPECT_EQ(Commonfun::ListIntToString({1, -2, 3}), "1_-2_3");
  // Floats are written in short form: 2.0f gives "2" without a decimal point, and 0.1f gives "0.1"
  // without its binary tail.
  EXPECT_EQ(Commonfun::ListFloatToString({0.5f, 2.0f, 0.1f}), "0.5_2_0.1");
  EXPECT_EQ(Commonfun::ListStringToListInt({"4", "x"}), (std::vector<int>{4, 0}));
  EXPECT_EQ(Commonfun::ListStringToListFloat({"0.5", "y"}), (std::vector<float>{0.5f, 0}));
  EXPECT_EQ(Commonfun::SplitFromFloatList("0.5;;2", ";"), (std::vector<float>{0.5f, 2}));
  // Any of the separators ends a piece. With no separators the text comes back whole as one piece.
  EXPECT_EQ(Commonfun::SplitArrayFromStringList("a,b;c", {",", ";"}), (Texts{"a", "b", "c"}));
  EXPECT_EQ(Commonfun::SplitArrayFromStringList("a,,b", {",", ";"}), (Texts{"a", "", "b"}));
  EXPECT_EQ(Commonfun::SplitArrayFromStringList("a,b", {}), (Texts{"a,b"}));
}

TEST_F(TextFormats, KeyValueLinesReadAndWrite) {
  struct Case {
    std::string line;
    StringDict dict;
  };
  // Only the first equals sign splits a pair, so "k = a = b" keeps "a = b" as the value. A group
  // without one is skipped and its neighbours survive, a repeated key takes the last value, a
  // stray closing brace is dropped from a value, and a trailing carriage return does no harm.
  const Case cases[] = {
      {"{{id = 12},{md5 = ab}}", {{"id", "12"}, {"md5", "ab"}}},
      {"{{id = 7}}", {{"id", "7"}}},
      {"{}", {}},
      {"{{id = 7},{md5 = ab},{size = 10}}\r", {{"id", "7"}, {"md5", "ab"}, {"size", "10"}}},
      {"{{k = a = b}}", {{"k", "a = b"}}},
      {"{{a = 1},{broken},{b = 2}}", {{"a", "1"}, {"b", "2"}}},
      {"{{a = 1},{a = 2}}", {{"a", "2"}}},
      {"{{a = x}y}}", {{"a", "xy"}}},
      {"no pairs here", {}},
      // malformed lines: too short for the braces, a key before the braces, a cut-off value
      {"a = 1", {}},
      {"{{k = ", {}},
      {"{{a = 1},{k = ", {{"a", "1"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonFunction::StringToDictionary(c.line), c.dict) << c.line;

  const StringDict record{{"id", "12"}, {"md5", "ab"}};
  EXPECT_EQ(Commonfun::DictionaryToString(record), "{{id = 12},{md5 = ab}}");
  // Reading back what was written must give the same record, so the spacing around "=" and the
  // double outer braces have to suit both directions.
  EXPECT_EQ(Commonfun::StringToDictionary(Commonfun::DictionaryToString(record)), record);
  EXPECT_EQ(Commonfun::DictionaryToString(StringDict{}), "{}");
  // A null dictionary gives an empty text while an empty one gives "{}", so the two stay
  // distinguishable. The cast gives the null a definite pointer type for overload resolution.
  EXPECT_EQ(Commonfun::DictionaryToString(static_cast<const StringDict*>(nullptr)), "");
}

TEST_F(TextFormats, DictionaryListsFromPackedTextAssets) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("match3-packed-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "lists");
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before the loader reads it.
  std::ofstream(folder / "lists" / "Resources.txt") << "{{id = a},{loadPath = x/a}}\n\n{{id = b}}";
  core::setPackedAssetRoots(folder, folder / "generated");
  // The name is given without its .txt ending. The blank middle line yields an empty dictionary,
  // so list index and line number stay in step.
  EXPECT_EQ(CommonFunction::LoadTxtFromDictionaryList("lists/Resources"),
            (std::vector<StringDict>{{{"id", "a"}, {"loadPath", "x/a"}}, {}, {{"id", "b"}}}));
  EXPECT_TRUE(CommonFunction::LoadTxtFromDictionaryList("lists/None").empty());
  // Seen from the second root, this path leads by name back to the file written above, yet a path
  // that climbs with ".." gives an empty list.
  EXPECT_TRUE(CommonFunction::LoadTxtFromDictionaryList("../lists/Resources").empty());
  // Clears the roots before the folder goes, so nothing that runs later in this process looks into
  // a deleted folder.
  core::setPackedAssetRoots({}, {});
  std::filesystem::remove_all(folder);
}

TEST_F(TextFormats, BracketGroups) {
  EXPECT_EQ(CommonFunction::FindMidLeft("a[b]"), 1);
  EXPECT_EQ(CommonFunction::FindMidLeft("ab"), -1);
  // The result is the bracket that closes the one at index 0: the inner pair at 2 and 4 cancels
  // out, which leaves 6. The cases below fit a count that starts at one for the first character,
  // whatever it is: "a]" reaches zero at 1, while "]a[b]" ends still at one and gives -1.
  EXPECT_EQ(CommonFunction::FindMidRight("[a[b]c]d"), 6);
  EXPECT_EQ(CommonFunction::FindMidRight("]a[b]"), -1);
  EXPECT_EQ(CommonFunction::FindMidRight("[a[b"), -1);
  EXPECT_EQ(CommonFunction::FindMidRight("a]"), 1);
  EXPECT_EQ(CommonFunction::FindBigRight("{a{b}}"), 5);

  // Only outer groups are split off; nested braces stay in the piece as text. A group that never
  // closes is left out, and the groups before it are kept.
  EXPECT_EQ(CommonFunction::StringApBrackets("{a},{b{c}}"), (Texts{"a", "b{c}"}));
  EXPECT_EQ(CommonFunction::StringApBrackets("{a},{b"), (Texts{"a"}));
  EXPECT_EQ(CommonFunction::StringApBrackets("}{"), Texts{});
  // This variant returns the groups one level further in, without the outer pair.
  EXPECT_EQ(CommonFunction::StringApBrackets2("{{id = 1},{md5 = ab}}"), (Texts{"id = 1", "md5 = ab"}));
  EXPECT_EQ(CommonFunction::StringApBrackets2("{unclosed"), Texts{});

  EXPECT_EQ(CommonFunction::ResolveStringToList("[a][b]c"), (Texts{"a", "b"}));
  EXPECT_EQ(CommonFunction::ResolveStringToList("<<x>>", "<<", ">>"), (Texts{"<x"}));
  EXPECT_EQ(CommonFunction::ResolveStringToList("]a["), Texts{});
  std::string rest;
  // The remainder starts after the last complete group, so an opening bracket without a partner
  // stays in it.
  EXPECT_EQ(CommonFunction::ResolveStringToListRef("[a]tail[", rest), (Texts{"a"}));
  EXPECT_EQ(rest, "tail[");
}

TEST_F(TextFormats, KeyValueTextsAndArrays) {
  struct Case {
    std::string text, key, value;
  };
  // An equals sign counts only after at least one character; otherwise the whole text becomes the
  // key and the value is empty, as for "=v". Spaces are removed everywhere, even inside words: " a
  // b = c d " gives "ab" and "cd".
  const Case cases[] = {
      {"k = v", "k", "v"}, {"no equals", "no equals", ""}, {"=v", "=v", ""}, {"", "", ""}, {" a b = c d ", "ab", "cd"}};
  for (const auto& c : cases) {
    // Both outputs start with old content, so a case that expects an empty value proves that the
    // value was overwritten.
    std::string key = "old", value = "old";
    CommonFunction::ResolveKeyValue(c.text, key, value);
    EXPECT_EQ(key, c.key) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  const Texts lines{"a = 1", "b=x", "=3", "c", "a = 4"};
  // Lines with no key or no equals sign add nothing, and the second "a" replaces the first. The
  // integer form turns "x" into 0, whereas the string form below keeps it.
  EXPECT_EQ(CommonFunction::ArrayToDictionary(lines), (OrderedDict<std::string, int>{{"a", 4}, {"b", 0}}));
  EXPECT_EQ(CommonFunction::ArrayToDictionaryFormstring(lines), (StringDict{{"a", "4"}, {"b", "x"}}));
  EXPECT_TRUE(CommonFunction::ArrayToDictionary({}).empty());
}

TEST_F(TextFormats, LooseObjectReaders) {
  struct Case {
    std::string text;
    StringDict dict;
  };
  const Case cases[] = {
      {R"({"a":1,"b":"x"})", {{"a", "1"}, {"b", R"("x"})"}}},
      {R"({"a":1})", {{"a", "1}"}}},
      {R"({"a":[1,2]})", {}},
      {"no colon", {}},
      {R"({"x,y":1})", {}},  // a comma before the colon stops the reader
      {R"({"a":[1,2)", {}},  // unclosed list
      {":leading", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonFunction::JsonStringToDictionary(c.text), c.dict) << c.text;

  OrderedDict<std::string, bool> isList;
  // Unlike the reader above, this one keeps list values as raw text and reports through isList
  // which keys held a list.
  EXPECT_EQ(Commonfun::JsonStringToDictionaryAll(R"({"a":[1,2],"b":3})", isList),
            (StringDict{{"a", "[1,2],"}, {"b", "3}"}}));
  EXPECT_EQ(isList, (OrderedDict<std::string, bool>{{"a", true}, {"b", false}}));
  isList.clear();
  EXPECT_EQ(Commonfun::JsonStringToDictionaryAll(R"({"a":[1,2)", isList), StringDict{});
  EXPECT_EQ(Commonfun::JsonStringToDictionaryAll("abc,d:e", isList), (StringDict{{"abc,d", ""}, {"d", "e"}}));
}

// A tree in one line: members as {key=node;...}, list items as [node;...], a leaf's own text in <>.
std::string outline(const jsonValue& node) {
  std::string out;
  // Members are looked at before list items. An empty object or list has neither, so it prints as
  // a leaf with its source text, such as "<[]>".
  if (!node.m_dicJson.empty()) {
    // While out is empty the opening brace is written, afterwards a semicolon, so two members come
    // out as "{a=<1>;b=<2>}".
    for (const auto& [key, child] : node.m_dicJson) out += (out.empty() ? "{" : ";") + key + "=" + outline(child);
    return out + "}";
  }
  if (!node.m_listjson.empty()) {
    for (const jsonValue& item : node.m_listjson) out += (out.empty() ? "[" : ";") + outline(item);
    return out + "]";
  }
  return "<" + node.m_value + ">";
}

TEST_F(TextFormats, JsonTreesFromLooseObjectTexts) {
  struct Case {
    const char* text;
    const char* tree;
  };
  const Case cases[] = {
      {R"({"name": "Kai", "level": 3})", "{name=<Kai>;level=<3>}"},
      {" { name : Kai ,level:3 } ", "{name=<Kai>;level=<3>}"},
      {R"({"a": {"b": {"c": "d"}}})", "{a={b={c=<d>}}}"},
      {R"({"ids": [1, 2, {"x": 3}], "none": []})", "{ids=[<1>;<2>;{x=<3>}];none=<[]>}"},
      {R"({"t": "a,b}:[c", "u": 1})", "{t=<a,b}:[c>;u=<1>}"},
      {R"({"q": "say \"hi\", ok"})", R"({q=<say \"hi\", ok>})"},  // escapes kept as written
      {R"({"k": "v:w"})", "{k=<v:w>}"},
      {"{a:1,a:2}", "{a=<2>}"},
      {"{}", "<{}>"},
      {"", "<>"},
      {R"("word")", "<word>"},
      {"[1,[2,3]]", "[<1>;[<2>;<3>]]"},
      // Malformed: a group left open runs to the end, pieces without a colon and stray marks are passed over.
      {R"({"a": {"b": 1)", "{a={b=<1>}}"},
      {"{x, a:1,}", "{a=<1>}"},
      {"{a:1}}}", "{a=<1>}"},
      {"{a:[1,2}", "{a=[<1>;<2>]}"},
      {R"({"open": "no end)", R"({open=<"no end>})"},
      {"{:1}", "{=<1>}"},
  };
  // Both entry points run through the same table, so they have to agree on malformed texts too.
  for (const auto& c : cases) {
    EXPECT_EQ(outline(CommonFunction::ResolveJson(c.text)), c.tree) << c.text;
    EXPECT_EQ(outline(Commonfun::ResolveJson(c.text)), c.tree) << c.text;
  }

  jsonValue reused;
  reused.Resolve("{a:1,b:[2]}");
  reused.Resolve("{c:3}");
  EXPECT_EQ(outline(reused), "{c=<3>}");
  // A container keeps its source text in m_value as well. The outline shows that text only for
  // leaves, so it is checked separately.
  EXPECT_EQ(reused.m_value, "{c:3}");
}

TEST_F(TextFormats, JsonTreesStopNestingAtTheDepthLimit) {
  // Nesting ten times deeper than the limit makes sure that the limit ends the tree, not the text.
  const int levels = 10 * jsonValue::kMaxDepth;
  const std::string text = std::string(levels, '[') + "1" + std::string(levels, ']');
  const jsonValue root = CommonFunction::ResolveJson(text);
  const jsonValue* node = &root;
  int depth = 0;
  while (!node->m_listjson.empty()) {
    // Exactly one item per level means that front() follows the only branch and depth counts real
    // levels. With a limit of D, the walk takes D steps and the last node's text begins with the
    // bracket of level D + 1.
    ASSERT_EQ(node->m_listjson.size(), 1u);
    node = &node->m_listjson.front();
    ++depth;
  }
  EXPECT_EQ(depth, jsonValue::kMaxDepth);
  EXPECT_EQ(node->m_value.front(), '[');  // the rest kept as text
}

TEST_F(TextFormats, CsvLines) {
  struct Case {
    std::string line;
    Texts fields;
  };
  // An empty line is one empty field, and a trailing comma adds an empty last field. A quote that
  // never closes takes in the rest of the line, commas included.
  const Case cases[] = {
      {R"(a,"b,c")", {"a", "b,c"}},
      {R"("x,y",z)", {"x,y", "z"}},
      {"plain", {"plain"}},
      {"", {""}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b", ""}},
      {R"("a""b",c)", {"a", "b\"", "c"}},  // doubled quotes are no escape
      {R"(a,"unclosed,b)", {"a", "unclosed,b"}},
      {R"(",)", {","}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonFunction::ResolveCSV(c.line), c.fields) << c.line;
}

TEST_F(TextFormats, DisplayNumbers) {
  struct Case {
    int value;
    std::string text;
  };
  const Case grouped[] = {{0, "0"},         {999, "999"},        {1000, "1,000"},
                          {1234, "1,234"},  {123456, "123,456"}, {1234567, "1,234,567"},
                          {-1234, "-1,234"}};
  for (const auto& c : grouped) EXPECT_EQ(Commonfun::Num2String(c.value), c.text) << c.value;

  struct FloatCase {
    float value;
    std::string text;
  };
  // Digits past the second decimal are cut, not rounded: 0.999 gives "0.99".
  const FloatCase decimals[] = {{0.5f, "0.50"},        {0.09f, "0.09"},  {0.1f, "0.10"},         {12, "12.00"},
                                {1234.5f, "1,234.50"}, {0.999f, "0.99"}, {-1234.5f, "-1,234.50"}};
  for (const auto& c : decimals) EXPECT_EQ(Commonfun::Float2String(c.value), c.text) << c.value;

  EXPECT_EQ(Commonfun::PercentDes(3, 3), "100%");
  EXPECT_EQ(Commonfun::PercentDes(1, 3), "33%");
  // A total of zero has its own answers: 100% for a value of zero, 0% for a negative one.
  EXPECT_EQ(Commonfun::PercentDes(0, 0), "100%");
  EXPECT_EQ(Commonfun::PercentDes(-1, 0), "0%");
  // 30000000 times 100 is 3,000,000,000, above the 32-bit limit of 2,147,483,647, so this fails if
  // the product is formed in int.
  EXPECT_EQ(Commonfun::PercentDes(30000000, 40000000), "75%");

  EXPECT_EQ(Commonfun::StringMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The hash covers the UTF-8 bytes of the literal, so this source file has to stay saved as
  // UTF-8.
  EXPECT_EQ(Commonfun::StringMD5("中"), "aed1dfbc31703955e64806b799b67645");
}

}  // namespace
