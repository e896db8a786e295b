/*
 * Pins down how texts become numbers, flags, colours and characters, and back, including the
 * results and log lines for texts that do not parse. Most tests walk a table of inputs and run
 * CommonFunction, in places next to Commonfun, on each. The fixture collects messages in two
 * lists, debugLines and errors, which are cleared between cases so that each comparison sees just
 * its own lines. The last test applies the conversions to an object whose fields are set by name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

using Conversions = UtilityFixture;

// The text that failed is appended to this prefix, and the whole line is compared exactly.
const std::string kIntFailure = "--(⊙︿⊙)--<string>强转<int>失败  string = ";

TEST_F(Conversions, ConvertIntParsesPlainDecimalAndLogsOtherTexts) {
  struct Case {
    std::string text;
    int value;
    bool logged;
  };
  // White space around the number is accepted, but not inside it, and the whole remaining text
  // must be a number. The empty text gives 0 without a log line. The smallest int is written as a
  // difference because 2147483648 itself does not fit an int.
  const Case cases[] = {
      {"", 0, false},
      {"abc", 0, true},
      {" 42 ", 42, false},
      {"-7", -7, false},
      {"+3", 3, false},
      {"12a", 0, true},
      {"2147483647", 2147483647, false},
      {"2147483648", 0, true},
      {"-2147483648", -2147483647 - 1, false},
      {"1.5", 0, true},
      {"-", 0, true},
      {"4 2", 0, true},
      {"\t9\r\n", 9, false},
  };
  for (const auto& c : cases) {
    debugLines.clear();
    EXPECT_EQ(CommonFunction::ConvertInt(c.text), c.value) << c.text;
    EXPECT_EQ(Commonfun::ConvertInt(c.text), c.value) << c.text;
    if (c.logged) {
      // One line from each of the two calls above, with the same wording.
      EXPECT_EQ(debugLines, (std::vector<std::string>(2, kIntFailure + c.text))) << c.text;
    } else {
      EXPECT_TRUE(debugLines.empty()) << c.text;
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(Conversions, OtherWholeNumberParsesGiveZeroOutsideTheirRange) {
  EXPECT_EQ(CommonFunction::ConvertByte("255"), 255);
  // Zero stands for failure here, so a caller cannot tell it from a text that really says 0.
  EXPECT_EQ(CommonFunction::ConvertByte("256"), 0);
  EXPECT_EQ(CommonFunction::ConvertByte("-1"), 0);
  // Two to the power of 33, which an int could not hold.
  EXPECT_EQ(CommonFunction::ConvertLong("8589934592"), 8589934592LL);
  EXPECT_EQ(CommonFunction::ConvertLong("x"), 0);
  EXPECT_EQ(CommonFunction::ConvertUint("4294967295"), 4294967295u);
  // The failed byte and long parses above left no line, unlike the int and uint ones.
  EXPECT_TRUE(debugLines.empty());
  EXPECT_EQ(CommonFunction::ConvertUint("-1"), 0u);
  EXPECT_EQ(CommonFunction::ConvertUint(""), 0u);  // no exemption for the empty text
  // One line for "-1" and one for the empty text, neither of them quoting its input.
  EXPECT_EQ(debugLines, (std::vector<std::string>(2, "--(⊙︿⊙)--<string>强转<uint>失败")));
}

TEST_F(Conversions, FloatParsesLogTheirOwnFailureLines) {
  struct Case {
    std::string text;
    float value;
    bool fails;
  };
  // An exponent is allowed but must have digits; a comma, "nan" and a value beyond the float range
  // are failures. The empty text fails too, where the int parse lets it pass silently.
  const Case cases[] = {{"1.5", 1.5f, false}, {" -2e3 ", -2000.0f, false},
                        {".5", 0.5f, false},  {"", 0, true},
                        {"1,5", 0, true},     {"nan", 0, true},
                        {"1e", 0, true},      {"1e99", 0, true}};
  for (const auto& c : cases) {
    errors.clear();
    EXPECT_EQ(CommonFunction::Convertfloat(c.text), c.value) << c.text;
    EXPECT_EQ(Commonfun::Convertfloat(c.text), c.value) << c.text;
    if (c.fails) {
      // The first line belongs to CommonFunction and the second to Commonfun, which quotes the
      // text, so the order follows the calls above.
      EXPECT_EQ(errors, (std::vector<std::string>{"--(⊙︿⊙)--<string>强转<float>失败",
                                                  "尝试将 \"" + c.text + "\" <string>强转<float>失败   "}))
          << c.text;
    } else {
      EXPECT_TRUE(errors.empty()) << c.text;
    }
  }
  // The last table row failed and left its lines behind.
  errors.clear();
  EXPECT_EQ(CommonFunction::ConvertDouble("0.1"), 0.1);
  EXPECT_EQ(CommonFunction::ConvertDouble("x"), 0.0);
  EXPECT_EQ(errors, (std::vector<std::string>{"--(⊙︿⊙)--<string>强转<double>失败"}));
}

TEST_F(Conversions, BoxedValuesConvertByTheirKind) {
  EXPECT_EQ(CommonFunction::ConvertInt2(7), 7);
  EXPECT_EQ(CommonFunction::ConvertInt2(std::string(" 8")), 8);
  EXPECT_EQ(CommonFunction::ConvertInt2(std::int64_t{9}), 9);  // through its text form
  // A fraction is not cut to 2; the result is 0.
  EXPECT_EQ(CommonFunction::ConvertInt2(2.5f), 0);
  EXPECT_EQ(CommonFunction::Convertfloat2(2.5f), 2.5f);
  EXPECT_EQ(CommonFunction::Convertfloat2(3), 3.0f);
  EXPECT_EQ(Commonfun::Convertfloat2("x"), 0.0f);
  EXPECT_EQ(Commonfun::Convertfloat2(2.5), 0.0f);  // a double is not a boxed float
  // Just two of the calls above complain: the unreadable text and the double, each with its own
  // wording.
  EXPECT_EQ(errors, (std::vector<std::string>{"尝试将 \"x\" <string>强转<float>失败   ",
                                              "--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对"}));
  // An unreadable coordinate becomes 0 and leaves the other two intact.
  EXPECT_EQ(CommonFunction::String2Vector3("1", "b", "-2"), (Vector3{1, 0, -2}));
}

TEST_F(Conversions, HexDecimalAndColourTexts) {
  // Without a width the result is lowercase hex of at least two digits, a negative number
  // appearing as its 32-bit pattern. With a width it is decimal, filled with zeros on the left
  // even before a minus sign, and never shortened.
  EXPECT_EQ(CommonFunction::IntToString(5), "05");
  EXPECT_EQ(CommonFunction::IntToString(255), "ff");
  EXPECT_EQ(CommonFunction::IntToString(4096), "1000");
  EXPECT_EQ(CommonFunction::IntToString(-1), "ffffffff");
  EXPECT_EQ(CommonFunction::IntToString(7, 3), "007");
  EXPECT_EQ(CommonFunction::IntToString(-5, 3), "0-5");
  EXPECT_EQ(CommonFunction::IntToString(1234, 2), "1234");

  // 0.5 * 255 is 127.5, cut to 127, which is 7f. The alpha of 0.3 does not appear in the text.
  EXPECT_EQ(CommonFunction::ConvertColorToString({1, 0.5f, 0, 0.3f}), "[ff7f00]");
  EXPECT_EQ(Commonfun::ConvertColorToString({1, 0, 0, 1}), "[ff0000]");
  struct Case {
    std::string code;
    Color color;
  };
  const Color white{1, 1, 1, 1};
  // The code must be eight characters long; the first and last are skipped whatever they are, as
  // "xff0000y" shows. Another length or a digit that is not hex gives white, and alpha comes back
  // as 1.
  const Case cases[] = {{"[ff7f00]", {1, 127 / 255.0f, 0, 1}},
                        {"[FF0000]", {1, 0, 0, 1}},
                        {"xff0000y", {1, 0, 0, 1}},
                        {"ff7f00", white},
                        {"[ff7f00]x", white},
                        {"[gg0000]", white},
                        {"", white}};
  for (const auto& c : cases) EXPECT_EQ(CommonFunction::ConvertStringToColor(c.code), c.color) << c.code;
}

TEST_F(Conversions, FlagListsPaddingAndTerminators) {
  EXPECT_EQ(CommonFunction::ConvertBool("1"), true);
  // Only the exact text "1" is true, without surrounding space.
  EXPECT_EQ(CommonFunction::ConvertBool("true"), false);
  EXPECT_EQ(CommonFunction::ConvertBool(" 1"), false);
  EXPECT_EQ(CommonFunction::BoolListToString({true, false, true}), "101");
  EXPECT_EQ(CommonFunction::BoolListToString({}), "");
  // One flag per character, not per byte: the last character takes three bytes in UTF-8 but yields
  // a single false.
  EXPECT_EQ(CommonFunction::StringToBoolList("1a1中"), (std::vector<bool>{true, false, true, false}));

  // The width counts characters and works both ways, cutting longer texts and filling shorter ones
  // with spaces on the right. A negative width gives an empty text.
  EXPECT_EQ(CommonFunction::FormatString(12345, 3), "123");
  EXPECT_EQ(CommonFunction::FormatString("ab", 4), "ab  ");
  EXPECT_EQ(CommonFunction::FormatString("中文字", 2), "中文");
  EXPECT_EQ(CommonFunction::FormatString(0.5f, 4), "0.5 ");
  EXPECT_EQ(CommonFunction::FormatString("ab", -1), "");

  // The length is passed because a literal would otherwise end at its first zero character. Just
  // one trailing zero is removed, so the next text keeps its other one.
  EXPECT_EQ(CommonFunction::RemoveTerminate(std::string("ab\0", 3)), "ab");
  EXPECT_EQ(CommonFunction::RemoveTerminate(std::string("a\0\0", 3)), std::string("a\0", 2));
  EXPECT_EQ(CommonFunction::RemoveTerminate(""), "");
}

TEST_F(Conversions, UnicodeEscapesBecomeUtf8) {
  struct Case {
    std::string text, expected;
  };
  // An escape needs exactly four hex digits, in either case, otherwise it stays as written. For
  // the pair d83d de00 the character is 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600, which takes four
  // bytes in UTF-8.
  const Case cases[] = {
      {"\\u4e2d", "中"},
      {"a\\U4E2Db", "a中b"},
      {"\\u4e2", "\\u4e2"},
      {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},  // a surrogate pair joins into one character
      {"\\ud83d!", "\\ud83d!"},                // half a pair stays as written
      {"\\u0041\\u00e9", "A\xC3\xA9"},
      {"\\", "\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonFunction::Static_Unicode2String(c.text), c.expected) << c.text;
}

struct Settings {
  int level = 0;
  std::string name;
  bool sound = false;
  float speed = 0;
  double untouched = 4;
  // The table points into this object, so it must not outlive it. The entry without a pointer is a
  // known name whose value cannot be set.
  PropertyTable properties() {
    return {{"level", &level}, {"name", &name}, {"sound", &sound}, {"speed", &speed}, {"untouched", std::monostate{}}};
  }
};

TEST_F(Conversions, ReSolveValueSetsKnownPropertiesByName) {
  Settings settings;
  // "missing" is not in the table and is passed over; "untouched" is in it but has nowhere to
  // write, so it keeps its 4.
  CommonFunction::ReSolveValue(
      settings,
      StringDict{
          {"level", "12"}, {"name", "ann"}, {"sound", "1"}, {"speed", "0.25"}, {"untouched", "9"}, {"missing", "3"}});
  EXPECT_EQ(settings.level, 12);
  EXPECT_EQ(settings.name, "ann");
  EXPECT_TRUE(settings.sound);
  EXPECT_EQ(settings.speed, 0.25f);
  EXPECT_EQ(settings.untouched, 4);
}

}  // namespace
