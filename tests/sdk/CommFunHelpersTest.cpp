#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

class CommFunHelpers : public sdktest::SdkFixture {};

TEST_F(CommFunHelpers, TheTextCodecRoundTripsAnyTextWithAnyKey) {
  const char* texts[] = {"Hello, world", "恭喜获得红包", "混合 text 123 ✓", "", "%h%t%y"};
  const int keys[] = {0, 1, 0x5A, 0x7F, 0x80, 0xFF, 0x13D};
  for (const char* text : texts) {
    for (int key : keys) {
      const std::string scrambled = CommFun::EncodeStr(text, key);
      EXPECT_EQ(CommFun::DecodeStr(scrambled, key), text) << text << " key " << key;
    }
  }
  EXPECT_EQ(CommFun::EncodeStr("a", 1), "YA==");  // 'a' ^ 1 = '`'
  EXPECT_NE(CommFun::EncodeStr("红包", 0x5A), CommFun::EncodeStr("红包", 0x3D));
  EXPECT_NE(CommFun::DecodeStr(CommFun::EncodeStr("红包", 0x5A), 0x3D), "红包");
  EXPECT_EQ(CommFun::DecodeStr("", 7), "");
  EXPECT_EQ(CommFun::DecodeStr("abc", 7), "abc");  // not Base64: unchanged
}

TEST_F(CommFunHelpers, WordPlaceholdersInCashAndScoreMode) {
  const CommFun::MinganWords words{CommFun::Base64Encode("红包"),
                                   CommFun::Base64Encode("提现"),
                                   CommFun::Base64Encode("元"),
                                   CommFun::Base64Encode("赚钱"),
                                   CommFun::Base64Encode("钱"),
                                   "积分",
                                   "领取"};
  struct Case {
    const char* text;
    const char* cash;
    const char* score;
  };
  const Case cases[] = {
      {"12.5%y", "12.5元", "12.5积分"},
      {"%h%t%z%q", "红包提现赚钱钱", "积分领取领取领取"},
      {"得红包100元", "得红包100元", "得积分100积分"},
      {"去提现赚钱", "去提现赚钱", "去提现赚领取"},  // the tx word stays; the qt word inside the zq word is replaced
      {"%y%y", "元元", "积分积分"},
      {"plain", "plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommFun::ConverMinganStr(c.text, words), c.cash) << c.text;
    EXPECT_EQ(CommFun::ConverMinganStrScoreModle(c.text, words), c.score) << c.text;
  }
  CommFun::hooks().words = [&words] { return words; };
  EXPECT_EQ(CommFun::ConverMinganStr("%h"), "红包");
}

TEST_F(CommFunHelpers, Base64AndUrlDecodingLeaveBadInputUnchanged) {
  EXPECT_EQ(CommFun::Base64Decode(CommFun::Base64Encode("红包 ok")), "红包 ok");
  EXPECT_EQ(CommFun::Base64Decode("abc"), "abc");
  EXPECT_EQ(CommFun::Base64Decode("5Lit"), "中");
  EXPECT_EQ(CommFun::UrlDeCode("a%20b+c%E4%B8%AD"), "a b c中");
  EXPECT_EQ(CommFun::UrlDeCode("100%"), "100%");
}

TEST_F(CommFunHelpers, NumberParsing) {
  struct Case {
    const char* text;
    std::int32_t i32;
    std::int64_t i64;
    float f;
  };
  const Case cases[] = {
      {"42", 42, 42, 42},    {" -7 ", -7, -7, -7}, {"+5", 5, 5, 5},
      {"3.14", 0, 0, 3.14f}, {"1e3", 0, 0, 1000},  {"2147483648", 0, 2147483648LL, 2147483648.0f},
      {"x", 0, 0, 0},        {"", 0, 0, 0},        {"12abc", 0, 0, 0},
      {"+-1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommFun::Str2Int(c.text), c.i32) << c.text;
    EXPECT_EQ(CommFun::Str2Int64(c.text), c.i64) << c.text;
    EXPECT_FLOAT_EQ(CommFun::Str2Float(c.text), c.f) << c.text;
  }
}

TEST_F(CommFunHelpers, MoneyConversions) {
  struct Case {
    double yuan;
    std::int64_t fen;
  };
  // Halves go to the even neighbour; 1.005 yuan is just below 100.5 fen in binary.
  for (const Case& c : {Case{0.125, 12}, Case{0.375, 38}, Case{2.5, 250}, Case{1.005, 100}, Case{-0.125, -12},
                        Case{99.99, 9999}, Case{0, 0}})
    EXPECT_EQ(CommFun::ConvertToFen(c.yuan), c.fen) << c.yuan;
  EXPECT_DOUBLE_EQ(CommFun::ConvertToYuan(std::int64_t{150}), 1.5);
  EXPECT_DOUBLE_EQ(CommFun::ConvertToYuan(std::string_view("250")), 2.5);
  EXPECT_DOUBLE_EQ(CommFun::ConvertToYuan(std::string_view("x")), 0);
}

TEST_F(CommFunHelpers, ConfigurationTables) {
  using Table = CommFun::ConfigTable;
  struct Case {
    const char* text;
    bool firstIsKey;
    std::optional<Table> table;
  };
  const Case cases[] = {
      {"1,a;;1,b;2,c", true, Table{{1, {"1", "a"}}, {2, {"2", "c"}}}},
      {"1,a;;1,b;2,c", false, Table{{0, {"1", "a"}}, {2, {"1", "b"}}, {3, {"2", "c"}}}},
      {"", true, std::nullopt},
      {"x,1;;", true, Table{{0, {"x", "1"}}}},
      {"5", false, Table{{0, {"5"}}}},
      {"3,,z", true, Table{{3, {"3", "", "z"}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CommFun::ParseConfig(c.text, c.firstIsKey), c.table) << c.text;
}

TEST_F(CommFunHelpers, ReportParameterTextInCultureAwareKeyOrder) {
  EXPECT_EQ(CommFun::ParseToString({{"b", "2"}, {"a", "1"}, {"c", ""}}), "a=1,b=2");
  EXPECT_EQ(CommFun::ParseToString({{"B", "1"}, {"b", "2"}, {"a", "3"}, {"_x", "4"}, {"", "5"}}), "_x=4,a=3,b=2,B=1");
  EXPECT_EQ(CommFun::ParseToString({}), "");
}

TEST_F(CommFunHelpers, SwapsSpreadsAndRandomRanges) {
  std::vector<std::string> v{"a", "b", "c"};
  CommFun::ExchangeIndex(v, 0, 2);
  CommFun::ExchangeIndex(v, 1, 9);
  EXPECT_EQ(v, (std::vector<std::string>{"c", "b", "a"}));

  EXPECT_EQ(CommFun::GetRandByIndex(-250, 250, 1, 0), 0);
  for (int index = 0; index < 3; ++index) {
    const float value = CommFun::GetRandByIndex(-250, 250, 3, index);  // step 250
    EXPECT_GE(value, 250 * (index - 0.5f) - 250 + 50) << index;
    EXPECT_LE(value, 250 * (index - 0.5f) - 250 + 200) << index;
  }

  engine::random::seed(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Tools::rangeInt(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));  // the top is included
  EXPECT_EQ(Tools::rangeInt(5, 5), 5);
  EXPECT_EQ(Tools::rangeInt(5, 2), 5);
  engine::random::seed(7);
  const int first = Tools::rangeInt(0, 1000);
  engine::random::seed(7);
  EXPECT_EQ(Tools::rangeInt(0, 1000), first);
}

TEST_F(CommFunHelpers, PlaySoundSendsTheSoundOnTheBus) {
  std::vector<Sound> heard;
  EventMgr::ins().register_(
      EVENT_KEY::PLAY_SOUND,
      EventHandler::keyed("hud", [&heard](const EventParam* p) { heard.push_back(std::any_cast<Sound>(p->p1)); }),
      this);
  CommFun::PlaySound(Sound::BUTTON_CLOSE);
  EXPECT_EQ(heard, (std::vector<Sound>{Sound::BUTTON_CLOSE}));
  EXPECT_EQ(static_cast<int>(Sound::BUTTON_CLOSE), 106);
}

TEST_F(CommFunHelpers, LanguageAndPlatformCodes) {
  struct Case {
    const char* system;
    const char* code;
  };
  for (const Case& c : {Case{"zh", "zh"}, Case{"zh-Hant", "zh"}, Case{"ChineseSimplified", "zh"}, Case{"en", "en"},
                        Case{"English", "en"}, Case{"fr", "fr"}, Case{"Japanese", "Japanese"}})
    EXPECT_EQ(CommFun::GetLanguage(c.system), c.code) << c.system;
  EXPECT_EQ(CommFun::GetPlatform(), 3);
}

TEST_F(CommFunHelpers, SceneRoutesAndClearingChildren) {
  engine::SceneObject& root = engine::createObject("Canvas");
  engine::SceneObject& panel = engine::createObject("Panel", &root);
  engine::SceneObject& button = engine::createObject("Button", &panel);
  engine::createObject("Label", &panel);
  EXPECT_EQ(CommFun::GetRoute(button, "/"), "Canvas/Panel/Button");
  EXPECT_EQ(CommFun::GetRoute(root, "/"), "Canvas");
  CommFun::DestroyAllChild(&panel);
  CommFun::DestroyAllChild(nullptr);
  frames(1);
  EXPECT_EQ(panel.transform().childCount(), 0u);
  EXPECT_EQ(CommFun::CreateItem("no such template", &panel), nullptr);
}

}  // namespace
