/*
 * Gives the timing and animation assets broken text and checks that the board falls back to usable
 * values and logs the damage. The tests install their assets first and read the configuration
 * afterwards, because a value is taken from whatever text is in place when it is loaded. Damage to
 * a whole text costs all its values, while damage to one number costs that number alone. The last
 * test plays a level to its win on an empty speed asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/cells/ClearAnimations.h"
#include "board/data/ConfigCurve.h"
#include "board/data/ConfigSpeed.h"
#include "board/data/ConfigTime.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/BoardHarness.h"

namespace {

// One text and the two values expected from it. In the cases that damage a single number it is
// settlementShootTime, so settlementTime shows whether its intact neighbour is kept.
struct DamagedSpeed {
  const char* what;
  std::string text;
  float settlementTime;  // what the board then runs on
  float settlementShootTime;
};

// A text that does not parse to an object gives defaults throughout: the truncated one holds a
// readable 0.3, yet both values are 0.1. Once the object parses, a refused number falls back
// alone, so -2 gives 0.3 and 0.1.
const DamagedSpeed kDamagedSpeeds[] = {
    {"empty", "", 0.1f, 0.1f},
    {"truncated", R"({"settlementTime": 0.3, "settlementShootTime": 0.)", 0.1f, 0.1f},
    {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe", 0.1f, 0.1f},
    {"no object", "[0.3, 0.4]", 0.1f, 0.1f},
    {"endless wait", R"({"settlementTime": 0.3, "settlementShootTime": 1e308})", 0.3f, 0.1f},
    {"negative wait", R"({"settlementTime": 0.3, "settlementShootTime": -2})", 0.3f, 0.1f},
    {"text for a number", R"({"settlementTime": 0.3, "settlementShootTime": "0.5"})", 0.3f, 0.1f},
};

TEST(DamagedConfig, ADamagedSpeedAssetGivesItsDefaultsWithOneErrorLine) {
  for (const DamagedSpeed& c : kDamagedSpeeds) {
    // i() keeps what it has loaded, yet each case expects the values of its own text, so
    // installing the assets has to make the next i() load again.
    boardtest::ScopedAssets assets({{"ConfigSpeed", c.text}});
    boardtest::LogCapture log;
    const ConfigSpeed* speed = ConfigSpeed::i();
    ASSERT_NE(speed, nullptr) << c.what;
    EXPECT_FLOAT_EQ(speed->settlementTime, c.settlementTime) << c.what;
    EXPECT_FLOAT_EQ(speed->settlementShootTime, c.settlementShootTime) << c.what;
    // None of the texts names boardShakeTime, so its default of 1 must hold whether the text
    // parsed or not.
    EXPECT_FLOAT_EQ(speed->boardShakeTime, 1) << c.what;
    ASSERT_EQ(log.errors.size(), 1u) << c.what;
    EXPECT_NE(log.errors[0].find("ConfigSpeed"), std::string::npos) << log.errors[0];
    EXPECT_EQ(ConfigSpeed::i(), speed) << c.what << ": loaded once";
  }
}

TEST(DamagedConfig, EveryTimingAssetFallsBackToItsDefaults) {
  for (const char* text : {"", "{\"a\":", "not json"}) {
    boardtest::ScopedAssets assets({{"ConfigSpeed", text}, {"ConfigTime", text}, {"ConfigCurve", text}});
    boardtest::LogCapture log;
    ASSERT_NE(ConfigSpeed::i(), nullptr);
    ASSERT_NE(ConfigTime::i(), nullptr);
    ASSERT_NE(ConfigCurve::i(), nullptr);
    EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0);
    EXPECT_FLOAT_EQ(ConfigCurve::i()->exchageTime, 1);
    EXPECT_EQ(ConfigCurve::i()->exchageZ, -10);
    // One line per asset, however many fields went back to their defaults.
    EXPECT_EQ(log.errors.size(), 3u);
  }
}

TEST(DamagedConfig, NumbersTheFieldCannotHoldKeepTheDefault) {
  // 99999999999 is beyond a 32-bit integer (2147483647), and 1e39 and 1e300 are beyond a float
  // (about 3.4e38). 11 would fit its float but is refused as a time, while 0.05 beside it is
  // accepted. That makes four refused numbers and, below, four error lines.
  boardtest::ScopedAssets assets(
      {{"ConfigCurve", R"({"exchageZ": 99999999999, "exchageTime": 1e39, "dropmaxSpeed": 1e300})"},
       {"ConfigTime", R"({"normal_elementTime": 11, "h_jiangeTime": 0.05})"}});
  boardtest::LogCapture log;
  EXPECT_EQ(ConfigCurve::i()->exchageZ, -10);
  EXPECT_FLOAT_EQ(ConfigCurve::i()->exchageTime, 1);
  EXPECT_FLOAT_EQ(ConfigCurve::i()->dropmaxSpeed, 0);
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0);
  EXPECT_FLOAT_EQ(ConfigTime::i()->h_jiangeTime, 0.05f);
  EXPECT_EQ(log.errors.size(), 4u);
}

TEST(DamagedConfig, AnimationLengthsTheBoardCannotWaitForGiveTheFallback) {
  // A clip is given either as a bare number or as an object with a length, and the same limits
  // apply to both forms.
  boardtest::ScopedAssets assets({{"BoardAnimations", std::string(R"({"clips": {"huge": 1e308, "long": {"length": 11},
      "negative": -1, "text": "2", "fine": {"length": 0.4}}})")}});
  for (const char* clip : {"huge", "long", "negative", "text", "missing"})
    EXPECT_FLOAT_EQ(board::clipSeconds(clip), board::kFallbackAnimationSeconds) << clip;
  EXPECT_FLOAT_EQ(board::clipSeconds("fine"), 0.4f);

  // Capturing starts here so that the refused lengths above do not count; the one error belongs to
  // the truncated text. The 0.4 read before must not survive it.
  boardtest::LogCapture log;
  assets.set("BoardAnimations", "{\"clips\": {");
  EXPECT_FLOAT_EQ(board::clipSeconds("fine"), board::kFallbackAnimationSeconds);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(DamagedConfig, AnimationLengthsFollowTheirAssetWhenItChanges) {
  boardtest::ScopedAssets assets(
      {{"BoardAnimations", std::string(R"({"clips": {"pop": 0.2}, "skeletons": {"burst": {"go": 0.5}}})")}});
  // Asks twice, so that an answer kept from the first round is checked as well as a fresh one.
  for (int asked = 0; asked < 2; ++asked) {
    EXPECT_FLOAT_EQ(board::clipSeconds("pop"), 0.2f);
    EXPECT_FLOAT_EQ(board::skeletonSeconds("burst", "go"), 0.5f);
    // "pop" exists as a clip, but a clip does not stand in for an animation the skeleton lacks.
    EXPECT_FLOAT_EQ(board::skeletonSeconds("burst", "pop"), board::kFallbackAnimationSeconds);
  }
  assets.set("BoardAnimations", R"({"clips": {"pop": 0.7}, "skeletons": {"burst": {"go": 0.9, "pop": 0.1}}})");
  EXPECT_FLOAT_EQ(board::clipSeconds("pop"), 0.7f);
  EXPECT_FLOAT_EQ(board::skeletonSeconds("burst", "go"), 0.9f);
  EXPECT_FLOAT_EQ(board::skeletonSeconds("burst", "pop"), 0.1f);
}

TEST(DamagedConfig, TheShippedTimingAssetsReadWithoutAComplaint) {
  boardtest::ScopedRealAssets assets;
  boardtest::LogCapture log;
  // Called just to load the assets; a complaint would show up in the log.
  ConfigSpeed::i();
  ConfigTime::i();
  ConfigCurve::i();
  EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// The settlement of a won level reads the speed asset: with it damaged, the win still reaches its panel.
TEST(DamagedConfig, ALevelIsWonOnAnEmptySpeedAsset) {
  boardtest::AuthoredLevels levels;
  levels.add(1, 1, 2, {});
  levels.replace("ConfigSpeed", "");
  boardtest::BoardHarness game(3);
  ASSERT_TRUE(game.board->StartLevel(1));
  ASSERT_TRUE(game.runUntilQuiet(600).has_value());
  // No moves are left and the goals are marked as met by hand, so the level can end without being
  // played.
  game.board->moveStep = 0;
  for (auto& goal : game.hud->goals) goal.isComplete = true;
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 1200));
  // The panel opens after the board has stopped, hence two more frames before the trace is read.
  game.step(2);
  EXPECT_EQ(game.trace.matching("sdk LevelPass"), std::vector<std::string>{"sdk LevelPass 1"});
  EXPECT_EQ(game.trace.matching("screen PanelWin"), std::vector<std::string>{"screen PanelWin"});
}

}  // namespace
