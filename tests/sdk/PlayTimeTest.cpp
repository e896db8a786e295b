#include <gtest/gtest.h>

#include "core/util/UtilityEnv.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/facade/AntiAddiction.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/rules/PlayTime.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(PlayTimeRuleTest, MinorsPlayFridayToSundayFrom20To21) {
  // 2026-12-25 is a Friday.
  const struct {
    int day, hour, minute;
    bool allowed;
  } cases[] = {
      {25, 20, 0, true},   {26, 20, 30, true},  {27, 20, 59, true},  {26, 21, 0, false},
      {26, 19, 59, false}, {24, 20, 30, false}, {28, 20, 30, false},
  };
  for (const auto& c : cases) {
    sdk::clock::DateTime t = sdktest::at(2026, 12, c.day, c.hour, c.minute);
    t.weekday = (4 + (c.day - 24)) % 7;  // the 24th is a Thursday
    EXPECT_EQ(sdk::rules::minorMayPlayAt(t), c.allowed) << c.day << " " << c.hour << ":" << c.minute;
  }
}

class PlayTimeTest : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    clock = std::make_unique<sdktest::FakeClock>(sdktest::at(2026, 12, 26, 20, 30, 0));
    utilityEnv().persistentDataPath = (folder / "data").string();
    config.SetLocal(Json{{"IsOpenVerify", 1}, {"IsOpenAntiAddiction", 1}});
    sdk::config::setCurrentConfig(&config);
    sdk::rules::ruleHooks().showAntiAddiction = [this](bool minor, std::function<void()> onClose) {
      prompts.push_back(minor);
      closePrompt = std::move(onClose);
    };
  }
  void TearDown() override {
    rules.reset();
    sdk::config::setCurrentConfig(nullptr);
    SdkFixture::TearDown();
    clock.reset();
  }
  void verifyAs(const std::string& idcard) {
    Storage::setBool(LOCALKEY::VERIFIED, true);
    ASSERT_TRUE(sdk::identity::saveVerifiedRecord(
        Json{{"error_code", 0}, {"result", {{"isok", true}}}, {"realname", "张三"}, {"idcard", idcard}}));
  }
  // One second of game time and the frame that runs the queued firing.
  void second() { frames(62); }

  std::unique_ptr<sdktest::FakeClock> clock;  // a Saturday; made after the fixture's engine reset
  ConfigData config;
  std::unique_ptr<AntiAddiction> rules = std::make_unique<AntiAddiction>();
  std::vector<bool> prompts;
  std::function<void()> closePrompt;
};

TEST_F(PlayTimeTest, UnverifiedPlayIsCountedToAnHour) {
  Storage::setInt(LOCALKEY::ADDCTIONTIME, 3598);
  rules->_execAntiAddictionStep(true);
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 3599);
  EXPECT_TRUE(prompts.empty());
  second();
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 3600);
  EXPECT_EQ(prompts, std::vector<bool>{false});

  // Closing the prompt re-enters the step without counting, and the prompt comes again.
  closePrompt();
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 3600);
  EXPECT_EQ(prompts, (std::vector<bool>{false, false}));
}

TEST_F(PlayTimeTest, AnEditedFlagWithoutRecordStillCounts) {
  Storage::setBool(LOCALKEY::VERIFIED, true);
  rules->_execAntiAddiction();
  second();
  second();
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 2);
}

TEST_F(PlayTimeTest, VerifiedMinorsPlayOnlyInTheirHour) {
  verifyAs("110101200901011234");  // born 17 years before the server year
  rules->_execAntiAddiction();
  second();
  EXPECT_TRUE(prompts.empty()) << "Saturday 20:30";
  clock->advance(30 * 60);  // 21:00
  second();
  EXPECT_EQ(prompts, std::vector<bool>{true});
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 0);
}

TEST_F(PlayTimeTest, VerifiedAdultsHaveNoLimits) {
  verifyAs("110101200812311234");  // born 18 years before
  clock->advance(3 * 3600);
  rules->_execAntiAddiction();
  second();
  EXPECT_TRUE(prompts.empty());
}

TEST_F(PlayTimeTest, StopsWithItsOwnerAndNeedsItsSwitch) {
  rules->_execAntiAddiction();
  rules.reset();
  second();
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 0);

  config.ManuallySetConf("IsOpenAntiAddiction", 0);
  rules = std::make_unique<AntiAddiction>();
  rules->_execAntiAddiction();
  second();
  EXPECT_EQ(Storage::getInt(LOCALKEY::ADDCTIONTIME, 0), 0);
}

}  // namespace
