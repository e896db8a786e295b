/*
 * Covers the SDK's displayed texts from the language assets to the label on screen. Language loads
 * texts by key, from shipped assets, an asset per app and remote overrides, and holds them
 * scrambled until they are read. Binder components tie a label to a key and are refreshed through
 * the LANGUAGE_UPDATE event, while CommFun fills word and value placeholders in a given template.
 * Language, app id and score mode come from replaceable UI hooks, and Language::Init() has to run
 * again before a changed language or app id shows in the texts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/resource/PackedAssets.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/media/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/lang/CustomText.h"
#include "sdk/lang/LangCompt.h"
#include "sdk/lang/Language.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/ui/UiSeams.h"
#include "tests/sdk/support/PanelFixture.h"
#include "tests/sdk/support/TestSettings.h"

namespace {

class Texts : public sdktest::PanelFixture {
 protected:
  // Clears the asset roots before the base teardown, so that the test folder set by one test does
  // not serve as a root in the next.
  void TearDown() override {
    core::setPackedAssetRoots({}, {});
    PanelFixture::TearDown();
  }
  // A label of its own, outside any binder.
  ui::Text& label() {
    engine::SceneObject& o = engine::createObject("Label", root());
    return o.addComponent<ui::Text>();
  }
  // Sets both hooks, so a configuration is reported as present along with the mode. The flag is
  // captured by value because the hook is called after this function has returned.
  static void scoreMode(bool on) {
    sdk::ui::uiSeams().hasConfig = [] { return true; };
    sdk::ui::uiSeams().isScoreModel = [on] { return on; };
  }
};

TEST_F(Texts, TheShippedAssetsFillEveryKeyAndAPerAppAssetReplacesOnlyTheKeysItNames) {
  EXPECT_EQ(Language::G_MAIN_START(), "开始游戏");
  EXPECT_EQ(Language::G_Prompt_Tips2(), "确定");
  EXPECT_EQ(Language::G_ROU_TIPS(2), "今日转盘次数已用完");
  EXPECT_EQ(CommFun::Base64Decode(Language::G_HB()), "红包");  // a word key holds the Base64 of its word
  EXPECT_NE(Language::GetStrByKey("MAIN_START"), "开始游戏");  // held scrambled

  const std::filesystem::path assets = folder / "assets";
  std::filesystem::create_directories(assets / "Quorbis/Config/LanguageCN/GameLangConfig");
  // Two layers of encoding: each text is encoded on its own by Language::Encode, then the JSON
  // holding them is Base64 encoded as a whole and stored under "data". The file name matches the
  // app id that the hook returns below.
  const nlohmann::json texts{{"MAIN_START", Language::Encode("进入乐园")}};
  std::ofstream(assets / "Quorbis/Config/LanguageCN/GameLangConfig/pombra1.json")
      << nlohmann::json{{"data", CommFun::Base64Encode(texts.dump())}}.dump();
  // The test folder becomes the first root and the generated assets the second, so the shipped
  // texts can still be found for keys that the per-app file does not name.
  core::setPackedAssetRoots(assets, media::generatedAssetsDir());
  sdk::ui::uiSeams().appId = [] { return std::string("pombra1"); };
  Language::Init();
  EXPECT_EQ(Language::G_MAIN_START(), "进入乐园");
  EXPECT_EQ(Language::G_MAIN_LOADING(), "加载中…");
  EXPECT_EQ(Language::G_TIPS_7(), "发现新版本，更新后可体验更多精彩内容！");
}

TEST_F(Texts, EnglishAssetsServeTheSameKeys) {
  sdk::ui::uiSeams().language = [] { return sdk_api::ELanguage::EN; };
  Language::Init();
  EXPECT_EQ(Language::G_MAIN_START(), "Start");
  EXPECT_EQ(CommFun::Base64Decode(Language::G_TX()), "Withdraw");
}

TEST_F(Texts, RemoteTextsOverrideKeyByKeyAndSkipWhatTheyCannotRead) {
  struct Case {
    const char* remote;
    const char* key;
    int index;  // -1: a text key
    const char* expected;
  };
  // The shipped texts are copied before any override is applied. The table keeps c_str() pointers
  // into these two strings, so they must stay alive and unchanged until the loop ends.
  const std::string tips2 = Language::G_TIPS_2();
  const std::string rou0 = Language::G_ROU_TIPS(0);
  // Entries are separated by "|" and a key from its text by ":". A second colon ends the text, so
  // "TIPS_1:a:b" gives "a". A list is written in brackets and read by index: ROU_TIPS:[x,y,z] at 1
  // is "y". An entry of the wrong kind leaves the shipped text in place.
  const Case cases[] = {
      {"TIPS_12:abc|ROU_TIPS:[x,y,z]", "TIPS_12", -1, "abc"},
      {"TIPS_12:abc|ROU_TIPS:[x,y,z]", "ROU_TIPS", 1, "y"},
      {"TIPS_1:a:b", "TIPS_1", -1, "a"},
      {"TIPS_2", "TIPS_2", -1, tips2.c_str()},          // no value
      {"||NOPE:x|TIPS_4:ok", "TIPS_4", -1, "ok"},       // unknown key skipped, the rest applied
      {"TIPS_2:[q]", "TIPS_2", -1, tips2.c_str()},      // a list for a text key
      {"ROU_TIPS:plain", "ROU_TIPS", 0, rou0.c_str()},  // a text for a list key
      {"ROU_TIPS:[", "ROU_TIPS", 0, rou0.c_str()},      // too short a list
      {"TIPS_5:恭喜%s", "TIPS_5", -1, "恭喜%s"},
  };
  for (const Case& c : cases) {
    // Each case starts from a reset engine, installed settings and reloaded texts; otherwise an
    // override from an earlier case could pass for the result of this one.
    engine::reset();
    sdk::installSdkSettings(sdktest::testSettings());
    Language::Init();
    Language::FillRemoteLanguage(c.remote);
    const std::string got = c.index < 0 ? Language::Text(c.key) : Language::TextAt(c.key, c.index);
    EXPECT_EQ(got, c.expected) << c.remote;
  }
  // A remote text is scrambled when it is taken in, like a shipped one, so the raw value differs
  // from "abc" until it is decoded.
  Language::FillRemoteLanguage("TIPS_12:abc");
  EXPECT_EQ(Language::Decode(*Language::GetStrByKey("TIPS_12")), "abc");
  EXPECT_NE(*Language::GetStrByKey("TIPS_12"), "abc");
}

TEST_F(Texts, ABinderRenamesItsLabelAtEveryPassAndKeepsTheValueFilledIn) {
  // Builds a label that already shows an old text, plus a binder for it. The key is given either
  // by number (33) or by name ("Reward"), and both forms must load.
  auto boundLabel = [](const char* name, nlohmann::json elang) {
    return nlohmann::json{{"name", name},
                          {"components",
                           {{{"type", "Text"}, {"fields", {{"text", "旧的"}}}},
                            {{"type", "LangCompt_Pombra1"},
                             {"fields", {{"m_TextList", {{{"text", ""}, {"elang", elang}, {"value", ""}}}}}}}}}};
  };
  engine::registerTemplate("test/WinDialog", {{"name", "WinDialog"},
                                              {"children", {boundLabel("Title", 33), boundLabel("Reward", "Reward")}}});
  engine::SceneObject* dialog = engine::instantiate("test/WinDialog", root());
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject* made = &dialog->transform().children().at(0)->object();
  ui::Text* title = made->getComponent<ui::Text>();
  ui::Text* reward = dialog->transform().children().at(1)->object().getComponent<ui::Text>();
  const std::string firstName = made->name();
  EXPECT_EQ(firstName.rfind("text-", 0), 0u);
  EXPECT_EQ(title->text(), "第%s关 通关成功");
  EXPECT_EQ(reward->text(), "");  // a key Language lacks empties the label

  // The value goes into the "%s" of the bound template, so "第%s关 通关成功" with "7" reads "第7关 通关成功".
  CustomText::SetLabel(title, std::string("7"));
  EXPECT_EQ(title->text(), "第7关 通关成功");

  // Sent without a parameter, the event is a plain refresh: the object gets a new "text-" name,
  // and the "7" filled in earlier must survive the renaming.
  EventMgr::ins().send(EVENT_KEY::LANGUAGE_UPDATE);
  EXPECT_NE(made->name(), firstName);
  EXPECT_EQ(made->name().rfind("text-", 0), 0u);
  EXPECT_EQ(title->text(), "第7关 通关成功");  // the value follows the new name
  EXPECT_EQ(CustomText::GetMStr(title), Language::GetStrByKey("WIN_TITLE"));

  // With a parameter, the event carries a key and a value; the value replaces the old one because
  // the key is the one this label is bound to.
  EventMgr::ins().send(EVENT_KEY::LANGUAGE_UPDATE, EventParam{ELang_Pombra1::WIN_TITLE, std::string("12"), {}});
  EXPECT_EQ(title->text(), "第12关 通关成功");
  EventMgr::ins().send(EVENT_KEY::LANGUAGE_UPDATE, EventParam{ELang_Pombra1::WIN_SCORE, std::string("99"), {}});
  EXPECT_EQ(title->text(), "第12关 通关成功");  // a pair of another key only refreshes

  // A label without a binder has no template to fill, so SetLabel leaves its text as it is.
  ui::Text& unbound = label();
  unbound.setText("不变");
  CustomText::SetLabel(&unbound, std::string("1"));
  EXPECT_EQ(unbound.text(), "不变");
}

TEST_F(Texts, EveryKeySetBindsItsMembersByNumber) {
  // The member number is read against the key set of the named binder, so the same number can mean
  // different texts in different sets. LangComptSDK's member here lies at 1000 + 125.
  struct Case {
    const char* binder;
    int member;
    const char* expected;
  };
  const Case cases[] = {{"LangComptSDK", 1000 + 125, "取消"},   // Prompt_Tips3
                        {"LangCompt_Pombra1", 56, "装扮商店"},  // Shop_Tips15
                        {"LangCompt_Pombra2", 33, "第%s关 通关成功"},
                        {"LangCompt_Pombra3", 50, "双倍领取"},
                        {"LangCompt_Pombra4", 51, "装扮"},
                        {"LangCompt_Telvik1", 84, "音效"},
                        {"LangCompt_Telvik2", 22, "商店"}};
  for (const Case& c : cases) {
    // The binder's name is part of the template name, so every case registers a template of its
    // own.
    const std::string name = std::string("test/") + c.binder;
    engine::registerTemplate(
        name, {{"name", "Holder"},
               {"children",
                {{{"name", "Label"},
                  {"components",
                   {{{"type", "Text"}, {"fields", {{"text", ""}}}},
                    {{"type", c.binder}, {"fields", {{"m_TextList", {{{"text", ""}, {"elang", c.member}}}}}}}}}}}}});
    engine::SceneObject* made = engine::instantiate(name, root());
    ASSERT_NE(made, nullptr) << c.binder;
    EXPECT_EQ(made->transform().children().at(0)->object().getComponent<ui::Text>()->text(), c.expected) << c.binder;
  }
}

TEST_F(Texts, WordPlaceholdersBecomeTheCashWordsOrThePointsWords) {
  struct Case {
    bool score;
    const char* templateText;
    std::optional<std::string> value;
    const char* expected;
  };
  // "%h", "%y" and "%t" stand for words that depend on the mode: "%s%y" with 12.5 gives "12.5元" or
  // "12.5积分". Score mode also replaces a 红包 written out in the template, as the fifth case shows.
  const Case cases[] = {
      {false, "%h奖励", std::nullopt, "红包奖励"},
      {true, "%h奖励", std::nullopt, "积分奖励"},
      {false, "%s%y", std::string("12.5"), "12.5元"},
      {true, "%s%y", std::string("12.5"), "12.5积分"},
      {true, "去%t，拿红包", std::nullopt, "去领取，拿积分"},
      {false, "第%s关", std::nullopt, "第%s关"},  // no value: "%s" stays
  };
  for (const Case& c : cases) {
    scoreMode(c.score);
    ui::Text& l = label();
    CommFun::SetLabel(&l, c.templateText, c.value);
    EXPECT_EQ(l.text(), c.expected) << c.templateText << (c.score ? " score" : " cash");
  }
}

TEST_F(Texts, TheFloatLabelFormatsItsValue) {
  struct Case {
    const char* value;
    std::optional<std::string> format;
    const char* expected;
  };
  // Without a format the value gets at least one and at most two decimals: 3 gives "3.0" and
  // 3.14159 gives "3.14". "F1" and "F0" fix the count, so 2.456 rounds to "2.5". Text that is no
  // number counts as 0.
  const Case cases[] = {{"3", std::nullopt, "3.0"},          {"3.14159", std::nullopt, "3.14"},
                        {"x", std::nullopt, "0.0"},          {"1.5", std::nullopt, "1.5"},
                        {"2.456", std::string("F1"), "2.5"}, {"7", std::string("F0"), "7"}};
  for (const Case& c : cases) {
    ui::Text& l = label();
    CommFun::SetLabel(&l, "%s", c.value, c.format);
    EXPECT_EQ(l.text(), c.expected) << c.value;
  }
  // Logged by the "x" case, the one value in the table that cannot be converted.
  EXPECT_TRUE(log->contains("无法转换！"));
  CommFun::SetLabel(nullptr, "%s", "1", std::nullopt);  // no label: nothing
}

}  // namespace
