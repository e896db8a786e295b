/*
 * Checks how the three timing configurations are filled from JSON assets and how long a loaded
 * value is kept. The static i() of a configuration reads its asset on the first call and hands out
 * the same object until engine::reset() starts a new run. ScopedAssets supplies the asset texts
 * and LogCapture collects the error lines, so the tests can tell a fresh read from a kept value by
 * the pointer, the field values and the number of lines logged.
 */
#include <gtest/gtest.h>

#include "board/data/ConfigCurve.h"
#include "board/data/ConfigSpeed.h"
#include "board/data/ConfigTime.h"
#include "platform/engine/World.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

TEST(TimingAssets, FieldsTheAssetSetsOverrideTheDefaults) {
  // The texts mix a fraction, an integer for a float field, a string where a number belongs, and a
  // curve with a partly filled key.
  boardtest::ScopedAssets assets({
      {"ConfigSpeed", R"({"dropOneGridTime": 0.08, "boardShakeTime": 2, "chuiziTime": "x"})"},
      {"ConfigTime", R"({"normal_elementTime": 0.25})"},
      {"ConfigCurve", R"({"exchageTime": 0.2, "exchageZ": -5, "m_Drop": [{"time": 0, "value": 0},
                          {"time": 1, "value": 1, "inTangent": 2}]})"},
  });
  const ConfigSpeed* speed = ConfigSpeed::i();
  ASSERT_NE(speed, nullptr);
  EXPECT_FLOAT_EQ(speed->dropOneGridTime, 0.08f);
  EXPECT_FLOAT_EQ(speed->boardShakeTime, 2);
  EXPECT_FLOAT_EQ(speed->chuiziTime, 1) << "a non-number keeps the default";
  // Fields the text leaves out keep their own defaults, which differ: 0.05 here and 0 on the next
  // line.
  EXPECT_FLOAT_EQ(speed->rainBoomJiangeTime, 0.05f);
  EXPECT_FLOAT_EQ(speed->doubleRainShakeTime, 0);

  ASSERT_NE(ConfigTime::i(), nullptr);
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0.25f);
  EXPECT_FLOAT_EQ(ConfigTime::i()->h_jiangeTime, 0);

  const ConfigCurve* curve = ConfigCurve::i();
  ASSERT_NE(curve, nullptr);
  EXPECT_FLOAT_EQ(curve->exchageTime, 0.2f);
  EXPECT_EQ(curve->exchageZ, -5);
  // The count must stop the test on failure, because the next line indexes the second key.
  ASSERT_EQ(curve->m_Drop.keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve->m_Drop.keys()[1].inTangent, 2);
  EXPECT_TRUE(curve->m_exchange.empty());
}

TEST(TimingAssets, LoadAtMostOnceAndNeverRetryAMissingAsset) {
  boardtest::ScopedAssets assets;
  boardtest::LogCapture log;
  // No asset is set yet, so this first call settles the result for the run: an object with default
  // values, not null.
  const ConfigSpeed* missing = ConfigSpeed::i();
  ASSERT_NE(missing, nullptr) << "a missing asset gives the defaults";
  assets.set("ConfigSpeed", R"({"dropOneGridTime": 0.1})");
  EXPECT_EQ(ConfigSpeed::i(), missing);
  EXPECT_FLOAT_EQ(ConfigSpeed::i()->dropOneGridTime, 0);
  // Three calls to ConfigSpeed::i() came before this, yet only the first looked for the asset and
  // logged.
  EXPECT_EQ(log.errors.size(), 1u);

  // The failed load of ConfigSpeed does not affect ConfigTime, which has its own first read still
  // to come and so sees 0.3, but not the 0.9 set after it.
  assets.set("ConfigTime", R"({"normal_elementTime": 0.3})");
  const ConfigTime* first = ConfigTime::i();
  assets.set("ConfigTime", R"({"normal_elementTime": 0.9})");
  EXPECT_EQ(ConfigTime::i(), first);
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0.3f);
}

// A new run reads the asset again: the same text gives the value read before, a changed text a new value, and
// a text that logged its line logs it again.
TEST(TimingAssets, AResetReadsTheAssetAgainAndKeepsOnlyWhatTheSameCleanTextGave) {
  // One text is clean and the other has a string for a number, because a reset treats them
  // differently: the object of a clean text is used again, while a text that logged is parsed
  // anew.
  boardtest::ScopedAssets assets(
      {{"ConfigTime", R"({"normal_elementTime": 0.3})"}, {"ConfigSpeed", R"({"dropOneGridTime": "slow"})"}});
  const ConfigTime* first = ConfigTime::i();
  ASSERT_FLOAT_EQ(first->normal_elementTime, 0.3f);

  engine::reset();  // a new run; the reset also sets the log back, so the lines are captured after it
  boardtest::LogCapture log;
  EXPECT_EQ(ConfigTime::i(), first) << "the same text";
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0.3f);
  // Must come before ConfigSpeed is read below, since that read logs a line.
  EXPECT_TRUE(log.errors.empty());
  ConfigSpeed::i();
  engine::reset();
  boardtest::LogCapture again;
  ConfigSpeed::i();
  // One line belongs to the read before the second reset and one to the read after it. The sum
  // holds whichever of the two live captures received them.
  EXPECT_EQ(log.errors.size() + again.errors.size(), 2u) << "a text that logged is read and logs again";

  EXPECT_EQ(ConfigTime::i(), first);
  assets.set("ConfigTime", R"({"normal_elementTime": 0.9})");
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0.3f) << "no new read before a reset";
  engine::reset();
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0.9f);

  // An unfinished object does not parse. The result must be the default 0 and not the 0.9 left
  // from the run before.
  assets.set("ConfigTime", "{");
  engine::reset();
  boardtest::LogCapture damaged;
  EXPECT_FLOAT_EQ(ConfigTime::i()->normal_elementTime, 0) << "a damaged text gives the defaults";
  EXPECT_EQ(damaged.errors.size(), 1u);
}

}  // namespace
