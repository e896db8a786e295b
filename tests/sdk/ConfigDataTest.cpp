/*
 * Checks how ConfigData turns loosely typed JSON into typed answers, and what it falls back to
 * when a key is absent or unusable. Values come from three layers, with overrides ahead of remote
 * and remote ahead of local. The table tests build a fresh store per row, fill its layers, and
 * read it through a lambda that turns the answer into text, so one table covers switches, numbers
 * and lists. An ErrorRecorder counts reports by code, which tells a silent default from a failed
 * conversion. Later tests cover memoised results, parsed tables and the text that a configuration
 * is signed over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigValue.h"
#include "sdk/config/VoAppConfig.h"
#include "tests/fakes/MakerSignature.h"
#include "tests/sdk/support/ConfigFixture.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class ConfigDataTest : public sdktest::SdkFixture {
 protected:
  // The base set-up runs first and the recorder is created after it. That is why the recorder is a
  // pointer: a plain member would already exist before SetUp.
  void SetUp() override {
    SdkFixture::SetUp();
    recorder = std::make_unique<sdktest::ErrorRecorder>();
  }
  std::unique_ptr<sdktest::ErrorRecorder> recorder;
  ConfigData config;
};

// One layer set-up, one read, what it gives and how many conversion reports it makes.
struct ReadCase {
  const char* name;
  Json manual, remote, local;  // null: no layer
  // Reads as text, so that getters of different return types share one table.
  std::function<std::string(const ConfigData&)> read;
  std::string expected;
  // Expected count of code 10003 for this single read. Zero matters as much as one, since a
  // default must not look like a failed conversion.
  int reports;
};

// Puts a switch into the same text form as the other reads, so it can be compared with an expected
// string.
std::string on(bool b) {
  return b ? "on" : "off";
}

TEST_F(ConfigDataTest, LayersAndConversions) {
  // A default-constructed Json is null, which the loop below takes as a layer that is not set.
  const Json none;
  auto sw = [](const ConfigData& c) { return on(c.IsOpenPushGame()); };
  auto num = [](const ConfigData& c) { return std::to_string(c.PushADLimit()); };
  auto text = [](const ConfigData& c) { return c.QQGroupID(); };
  // Brackets make empty pieces visible: "a,,b" becomes "[a][][b]". The word none marks an absent
  // optional, which a list without elements would otherwise resemble.
  auto list = [](const ConfigData& c) {
    auto l = c.LoginBtnOpt();
    if (!l) return std::string("none");
    std::string out;
    for (const auto& s : *l) out += "[" + s + "]";
    return out;
  };
  // Each number ends with a semicolon, so a list holding a single zero reads "0;" and differs from
  // none.
  auto ints = [](const ConfigData& c) {
    auto l = c.BuyPropsCfg();
    if (!l) return std::string("none");
    std::string out;
    for (int v : *l) out += std::to_string(v) + ";";
    return out;
  };
  // Some rows are chosen so that a wrong conversion shows. 4294967297 is 2^32 + 1, so cutting it
  // to 32 bits would give 1, while the expected result is 0 with a report. A fraction such as 3.9
  // is cut to 3 silently, and the switch value 2 is off without a report, unlike the text "abc".
  // An empty text gives no text list but a number list with one zero. A bad piece inside a number
  // list becomes 0 without a report.
  const ReadCase cases[] = {
      {"manual null passes to remote text", {{"QQGroupID", nullptr}}, {{"QQGroupID", "x"}}, none, text, "x", 0},
      {"manual null stops a whole number", {{"PushADLimit", nullptr}}, {{"PushADLimit", "x"}}, none, num, "0", 1},
      {"manual wins over remote and local",
       {{"PushADLimit", 7}},
       {{"PushADLimit", 5}},
       {{"PushADLimit", 3}},
       num,
       "7",
       0},
      {"remote wins over local", none, {{"PushADLimit", 5}}, {{"PushADLimit", 3}}, num, "5", 0},
      {"local alone", none, none, {{"PushADLimit", 3}}, num, "3", 0},
      {"switch as 1", none, {{"IsOpenPushGame", 1}}, none, sw, "on", 0},
      {"switch as 1.0", none, {{"IsOpenPushGame", 1.0}}, none, sw, "on", 0},
      {"switch as text 1", none, {{"IsOpenPushGame", "1"}}, none, sw, "on", 0},
      {"switch as true", none, {{"IsOpenPushGame", true}}, none, sw, "on", 0},
      {"switch as 2", none, {{"IsOpenPushGame", 2}}, none, sw, "off", 0},
      {"switch as letters", none, {{"IsOpenPushGame", "abc"}}, none, sw, "off", 1},
      {"number beyond 32 bits", none, {{"PushADLimit", 4294967297LL}}, none, num, "0", 1},
      {"number text beyond 32 bits", none, {{"PushADLimit", "99999999999"}}, none, num, "0", 1},
      {"number as an object", none, {{"PushADLimit", {{"a", 1}}}}, none, num, "0", 1},
      {"number as a fraction", none, {{"PushADLimit", 3.9}}, none, num, "3", 0},
      {"text of a number", none, {{"QQGroupID", 12345}}, none, text, "12345", 0},
      {"text as an array", none, {{"QQGroupID", Json::array({1})}}, none, text, "", 1},
      {"absent text", none, none, none, text, "", 0},
      {"text list keeps an empty piece", none, {{"LoginBtnOpt", "a,,b"}}, none, list, "[a][][b]", 0},
      {"empty text list", none, {{"LoginBtnOpt", ""}}, none, list, "none", 0},
      {"number list of an empty text", none, {{"BuyPropsCfg", ""}}, none, ints, "0;", 0},
      {"number list with a bad piece", none, {{"BuyPropsCfg", "5,x,7"}}, none, ints, "5;0;7;", 0},
  };
  for (const auto& c : cases) {
    // A new store per row keeps layers, overrides and memoised results of one row out of the next.
    ConfigData store;
    if (!c.local.is_null()) store.SetLocal(c.local);
    if (!c.remote.is_null()) store.SetLastCache(c.remote);
    // Overrides go in after the layers. SetRemote is shown below to drop overrides, so one set
    // earlier might not outlast the layer calls.
    if (c.manual.is_object())
      for (const auto& [key, value] : c.manual.items()) store.ManuallySetConf(key, value);
    // Cleared after the layers are filled, so that only reports made by the read itself are
    // counted.
    recorder->errors.clear();
    EXPECT_EQ(c.read(store), c.expected) << c.name;
    EXPECT_EQ(recorder->count(10003), c.reports) << c.name;
  }
}

// This key splits at semicolons, while LoginBtnOpt in the table above splits at commas. The empty
// middle piece keeps its place, so positions in the list still match the text.
TEST_F(ConfigDataTest, TextListOfSemicolonsKeepsTheMiddle) {
  config.SetLastCache({{"RewardRBRatio", "a;;b"}});
  // The getter returns an optional, so the test must stop here when it is empty; the next line
  // dereferences it.
  ASSERT_TRUE(config.RewardRBRatio());
  EXPECT_EQ(*config.RewardRBRatio(), (std::vector<std::string>{"a", "", "b"}));
}

// No layer is set here, so the answers below are built-in defaults.
TEST_F(ConfigDataTest, EveryKeyAbsentGivesItsDefaultWithoutAReport) {
  // Proves first that the store has none of the listed keys. Otherwise a value below could come
  // from a layer and pass for a default.
  for (const auto& row : configKeyTable()) EXPECT_FALSE(config._isContainsKey(row.key)) << row.key;
  // These three switches are on when their key is absent, so they are checked by hand and not
  // through the macros below, which expect off.
  EXPECT_TRUE(config.IsOpenAds());
  EXPECT_TRUE(config.IsOpenDoubleReward());
  EXPECT_TRUE(config.IsOpenFirstRedbag());
  EXPECT_FALSE(config.IsOpenVideoAds());
  EXPECT_FALSE(config.IsOpenInterstitialAds());
  EXPECT_FALSE(config.IsOpenSplashAds());
  EXPECT_FALSE(config.isScoreModel());
  EXPECT_FALSE(config.IsOpenVerify());
  EXPECT_FALSE(config.IsOpenAntiAddiction());
  EXPECT_FALSE(config.IsClearPropByInLvCompleted());
  EXPECT_EQ(config.SwitchCountToReport(), 10);
  EXPECT_EQ(config.Version(), "1.0.0");
  EXPECT_EQ(config.DurTime(), 0.0f);
  EXPECT_FALSE(config.Apps());
  EXPECT_FALSE(config.RedBagTasksConfig());
  // The promoted games come back as a pointer-like handle, so absence is nullptr here and not an
  // empty optional.
  EXPECT_EQ(config.PushGames(), nullptr);
// The include below expands each row of the key list into one check of its getter. A key added to
// the list is therefore tested without a change here, provided it has the plain default of its
// kind: off, 0, empty text or no list. A key with another default would fail. The separator and
// firstIsKey arguments do not matter for an absent key and are ignored.
#define CONFIG_SWITCH(name, key) EXPECT_FALSE(config.name()) << #name;
#define CONFIG_NUMBER(name, key) EXPECT_EQ(config.name(), 0) << #name;
#define CONFIG_TEXT(name, key) EXPECT_EQ(config.name(), "") << #name;
#define CONFIG_JSON_LIST(name, key) EXPECT_FALSE(config.name()) << #name;
#define CONFIG_TEXT_LIST(name, key, sep) EXPECT_FALSE(config.name()) << #name;
#define CONFIG_NUMBER_LIST(name, key) EXPECT_FALSE(config.name()) << #name;
#define CONFIG_TABLE(name, key, firstIsKey) EXPECT_FALSE(config.name()) << #name;
#include "sdk/config/ConfigKeys.inc"
#undef CONFIG_SWITCH
#undef CONFIG_NUMBER
#undef CONFIG_TEXT
#undef CONFIG_JSON_LIST
#undef CONFIG_TEXT_LIST
#undef CONFIG_NUMBER_LIST
#undef CONFIG_TABLE
  // Looks at every recorded code, not only 10003: reading an absent key is normal and must stay
  // silent.
  EXPECT_TRUE(recorder->errors.empty());
}

// Covers getters whose answer is more than a converted value.
TEST_F(ConfigDataTest, SpecialRules) {
  struct Case {
    Json remote;
    std::function<std::string(const ConfigData&)> read;
    std::string expected;
  };
  auto count = [](const ConfigData& c) { return std::to_string(c.SwitchCountToReport()); };
  auto version = [](const ConfigData& c) { return c.Version(); };
  auto video = [](const ConfigData& c) { return on(c.IsOpenVideoAds()); };
  // A report count of 0 or below falls back to 10, while 4 is kept. An empty version text counts
  // as absent and gives 1.0.0. The video switch also depends on IsOpenAds, so 1 with IsOpenAds 0
  // gives off. Score mode stays off while IsOpenRedBag is 1. DurTime is a float, which
  // std::to_string prints with six decimals.
  const Case cases[] = {
      {{{"SwitchCountToReport", -3}}, count, "10"},
      {{{"SwitchCountToReport", 0}}, count, "10"},
      {{{"SwitchCountToReport", 4}}, count, "4"},
      {{{"CfgVersion", ""}}, version, "1.0.0"},
      {{{"CfgVersion", "2.1.0"}}, version, "2.1.0"},
      {{{"IsOpenVideoAds", 1}}, video, "on"},
      {{{"IsOpenVideoAds", 1}, {"IsOpenAds", 0}}, video, "off"},
      {{{"IsOpenRedBag", 1}, {"isScoreModel", 1}}, [](const ConfigData& c) { return on(c.isScoreModel()); }, "off"},
      {{{"DurTime", 3}}, [](const ConfigData& c) { return std::to_string(c.DurTime()); }, "3.000000"},
  };
  for (const auto& c : cases) {
    ConfigData store;
    store.SetLastCache(c.remote);
    EXPECT_EQ(c.read(store), c.expected) << c.remote.dump();
  }
}

// Score mode needs IsOpenRedBag off and isScoreModel on. The override 0 has to beat the remote 1
// for the middle check to hold.
TEST_F(ConfigDataTest, ScoreModeComesFromTheOverrides) {
  config.SetLastCache({{"IsOpenRedBag", 1}});
  EXPECT_FALSE(config.isScoreModel());
  config.ManuallySetConf("IsOpenRedBag", 0);
  config.ManuallySetConf("isScoreModel", 1);
  EXPECT_TRUE(config.isScoreModel());
  config.SetRemote({{"IsOpenRedBag", 1}});  // a layer change drops the overrides
  EXPECT_FALSE(config.isScoreModel());
}

// A channel's own key, when present, decides in place of the general IsOpenVerify, in either
// direction. Without it the general key counts, and the key of another channel is ignored, as the
// last two rows show.
TEST_F(ConfigDataTest, VerifyKeyByChannel) {
  struct Case {
    const char* channel;
    Json remote;
    bool expected;
  };
  const Case cases[] = {
      {"taptap", {{"IsOpenVerify", 1}}, true},
      {"taptap", {{"IsOpenVerify", 1}, {"IsOpenTaptapVerify", 0}}, false},
      {"bytedance", {{"IsOpenVerify", 0}, {"IsOpenBytedanceVerify", 1}}, true},
      {"bytedance", {{"IsOpenVerify", 1}, {"IsOpenTaptapVerify", 0}}, true},
      {"quorbis", {{"IsOpenVerify", 0}, {"IsOpenTaptapVerify", 1}}, false},
  };
  for (const auto& c : cases) {
    // The channel is state shared through VoAppConfig and not part of the store, so each row sets
    // it before reading.
    VoAppConfig::loadFrom({{"Channel", c.channel}});
    ConfigData store;
    store.SetLastCache(c.remote);
    EXPECT_EQ(store.IsOpenVerify(), c.expected) << c.channel << " " << c.remote.dump();
  }
}

// Parsed results are kept per key. An override must drop the result of its own key and leave those
// of other keys alone.
TEST_F(ConfigDataTest, AnOverrideRebuildsThatMemoOnly) {
  config.SetLastCache(
      {{"PushGamesNew", Json::array({{{"AppId", "a"}, {"IsShow", 1}, {"Weight", 1}}})}, {"Apps", {{"x", "1"}}}});
  auto first = config.PushGames();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 1u);
  // This read builds the Apps result; the isMemoised checks need it to exist before the override.
  ASSERT_TRUE(config.Apps());
  EXPECT_TRUE(config.isMemoised("Apps"));
  config.ManuallySetConf("PushGamesNew",
                         Json::array({{{"AppId", "b"}, {"IsShow", 1}}, {{"AppId", "c"}, {"IsShow", 1}}}));
  EXPECT_TRUE(config.isMemoised("Apps"));
  // The override only drops the old result. The new list is built by the next PushGames call.
  EXPECT_FALSE(config.isMemoised("PushGamesNew"));
  auto second = config.PushGames();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->size(), 2u);
  EXPECT_EQ(first->size(), 1u);  // a list handed out earlier stays as it was
}

// Entries with IsShow 0 and the app's own AppId are left out, and the rest is ordered by ascending
// Sort.
TEST_F(ConfigDataTest, PromotedGamesAreFilteredAndSorted) {
  VoAppConfig::loadFrom({{"AppId", "self"}});
  // The entry with Sort 9 comes before the one with Sort 2, so keeping the input order would fail.
  // The hidden and own entries have the lowest Sort and would come first if they were not
  // filtered.
  config.SetLastCache(
      {{"PushGamesNew",
        Json::array({
            {{"AppId", "late"}, {"IsShow", 1}, {"Sort", 9}},
            {{"AppId", "hidden"}, {"IsShow", 0}, {"Sort", 1}},
            {{"AppId", "self"}, {"IsShow", 1}, {"Sort", 1}},
            {{"AppId", "early"}, {"IsShow", 1}, {"Sort", 2}, {"Intial", {{"pic", "p.png"}, {"des", "d"}}}},
        })}});
  auto games = config.PushGames();
  ASSERT_TRUE(games);
  ASSERT_EQ(games->size(), 2u);
  EXPECT_EQ((*games)[0].AppId, "early");
  // Icon and description come from the nested Intial object, whose members pic and des are
  // flattened into the game record.
  EXPECT_EQ((*games)[0].InternalIcon, "p.png");
  EXPECT_EQ((*games)[0].Des, "d");
  EXPECT_EQ((*games)[1].AppId, "late");
}

// Awards become a table keyed by id, with amounts stored as whole hundredths in text form.
TEST_F(ConfigDataTest, WheelAwardsInFenAndTheirFaults) {
  struct Case {
    Json awards;
    bool built;
  };
  // The first row is good and mixes a numeric amount with one given as text. The others each spoil
  // the whole table: an entry with eight members, the id 3 used twice, an amount that is no
  // number, and a value that is not an array.
  const Case cases[] = {
      {Json::array({{{"id", 0}, {"type", 1}, {"amount", 0.3}}, {{"id", 1}, {"type", 2}, {"amount", "2.5"}}}), true},
      {Json::array({{{"a", 0}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 1}, {"h", 1}}}), false},
      {Json::array({{{"id", 3}, {"t", 1}, {"amount", 1}}, {{"id", 3}, {"t", 1}, {"amount", 1}}}), false},
      {Json::array({{{"id", 3}, {"t", 1}, {"amount", "lots"}}}), false},
      {"not a list", false},
  };
  for (const auto& c : cases) {
    ConfigData store;
    store.SetLastCache({{"dzp_act_awards", c.awards}});
    recorder->errors.clear();
    auto table = store.DzpAwards();
    EXPECT_EQ(table.has_value(), c.built) << c.awards.dump();
    // A refused table makes exactly one report of code 10002, however many entries it had, and a
    // good one makes none.
    EXPECT_EQ(recorder->count(10002), c.built ? 0 : 1) << c.awards.dump();
  }
  config.SetLastCache({{"dzp_act_awards", cases[0].awards}});
  auto table = config.DzpAwards();
  ASSERT_TRUE(table);
  // Column 2 holds the amount times 100: 0.3 gives "30" and the text "2.5" gives "250". Column 6
  // has no member in the entry and reads as empty text.
  EXPECT_EQ(table->at(0)[2], "30");
  EXPECT_EQ(table->at(1)[2], "250");
  EXPECT_EQ(table->at(1)[6], "");
}

// Rows are split at semicolons and fields at commas. The twelfth field of each row is its key: the
// row starting with 100 gets key 2 and the row starting with 101 gets key 0.
TEST_F(ConfigDataTest, LadderTasksAreKeyedByTheirOrderField) {
  config.SetLastCache({{"RedBagTasksConfig", "100,30,0,0,0,34,1,,0,0,0,2;101,50,0,0,0,34,2,,0,0,0,0"}});
  auto tasks = config.RedBagTasksConfig();
  ASSERT_TRUE(tasks);
  ASSERT_EQ(tasks->size(), 2u);
  // The container is ordered by key, so the row written second comes first.
  EXPECT_EQ(tasks->begin()->first, 0);
  // The row's first field, 101, is found at index 11, the position that the key had in the text.
  EXPECT_EQ(tasks->begin()->second[11], "101");
  EXPECT_EQ(tasks->rbegin()->first, 2);
}

// The members are written out of order because ordered_json keeps insertion order, so signText has
// to sort them itself. Sorted, they are a, b, c, d, e; the array d and the null e are left out,
// and true is written as True, which gives "1-x-True".
TEST(ConfigSignature, TextOfScalarMembersInKeyOrder) {
  const Json config = {{"d", Json::array({1})}, {"c", true}, {"e", nullptr}, {"b", "x"}, {"a", 1}};
  EXPECT_EQ(sdk::config::signText(config), "1-x-True");
  EXPECT_EQ(sdk::config::configSignature(config, "salt-0123456789"),
            fakes::makersign::replySignature(config, "salt-0123456789"));
  // Floats, unsigned values and non-ASCII texts are signed as the server signs them.
  const Json mixed = {{"f", 0.1}, {"g", 2.5e-7}, {"u", 18446744073709551615ULL}, {"z", "中文"}, {"n", -3}};
  // 18446744073709551615 is 2^64 - 1 and does not fit a signed 64-bit integer, so it must be
  // handled as unsigned. No literal is expected here; both sides only have to agree.
  EXPECT_EQ(sdk::config::signText(mixed), fakes::makersign::replySignText(mixed));
}

}  // namespace
