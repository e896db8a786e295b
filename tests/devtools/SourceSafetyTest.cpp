// Workbook texts on their way into generated C++.
#include <gtest/gtest.h>

#include <string>

#include "devtools/tablegen/SourceSafety.h"

namespace {

// The accepted names are "m_Id", "_x9" and "Class". The last passes because keywords are matched
// by exact case, so "class" alone is refused.
TEST(SourceSafety, IdentifiersAreCppNamesAndNoKeywords) {
  const std::pair<const char*, bool> cases[] = {
      {"m_Id", true},   {"_x9", true},  {"", false},         {"9lives", false}, {"a-b", false},  {"a b", false},
      {"class", false}, {"int", false}, {"co_await", false}, {"中文", false},   {"../x", false}, {"Class", true}};
  for (const auto& [name, safe] : cases) EXPECT_EQ(tablegen::isSafeIdentifier(name), safe) << name;
}

TEST(SourceSafety, LiteralsAndCommentsAreInert) {
  // Question marks are escaped one by one so that no trigraph can form in the generated source,
  // and \x01 becomes three octal digits, so a digit after it could not extend the escape.
  EXPECT_EQ(tablegen::quotedLiteral(std::string("a\"b\\c\nd?") + "?=\x01"),
            std::string("\"a\\\"b\\\\c\\nd\\?") + "\\?=\\001\"");
  EXPECT_EQ(tablegen::quotedLiteral("中文"), "\"中文\"");
  EXPECT_EQ(tablegen::commentText("one\r\ntwo */ x \\"), "one  two * x /");
}

}  // namespace
