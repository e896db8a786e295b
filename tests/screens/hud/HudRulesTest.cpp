// The HUD's rules as pure functions: the side buttons' arch, the goal list, rewards, sounds and settings.
#include <gtest/gtest.h>

#include "screens/hud/HudRules.h"

namespace {

using namespace screens::hud;

// Slots stand 180 apart and are centred on x = 0, and y drops from 55 by a twelfth of the distance
// from the centre. For n = 4, i = 0 that gives x = -1.5 * 180 = -270 and y = 55 - 270 / 12 = 32.5.
// An even n has no button at the peak: its two middle ones share 47.5.
TEST(HudRules, SideButtonsStandInAnArchWhoseMiddleIsHighest) {
  struct Case {
    int n;
    std::vector<ArchSlot> slots;
  };
  const Case cases[] = {
      {1, {{0, 55}}},
      {3, {{-180, 40}, {0, 55}, {180, 40}}},
      {4, {{-270, 32.5f}, {-90, 47.5f}, {90, 47.5f}, {270, 32.5f}}},
      {5, {{-360, 25}, {-180, 40}, {0, 55}, {180, 40}, {360, 25}}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < c.n; ++i) {
      SCOPED_TRACE("n = " + std::to_string(c.n) + ", i = " + std::to_string(i));
      const ArchSlot slot = archPosition(i, c.n);
      EXPECT_FLOAT_EQ(slot.x, c.slots[static_cast<std::size_t>(i)].x);
      EXPECT_FLOAT_EQ(slot.y, c.slots[static_cast<std::size_t>(i)].y);
    }
}

// An underscore separates goals and a comma splits key from count. The key stays text because it
// may carry a suffix: "205.3" is kept whole, while goalElementId cuts it to 205. The entry "0,0"
// is dropped for its key 0, so three entries give two goals.
TEST(HudRules, GoalListKeepsTwoPartGoalsWithARealKey) {
  const std::vector<GoalText> goals = parseGoalList("101,20_205.3,10_0,0");
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0].key, "101");
  EXPECT_EQ(goals[0].count, 20);
  EXPECT_EQ(goals[1].key, "205.3");
  EXPECT_EQ(goals[1].count, 10);
  EXPECT_EQ(goalElementId(goals[1].key), 205);
  EXPECT_TRUE(parseGoalList("101").empty()) << "a goal without a count";
  EXPECT_TRUE(parseGoalList("101,2,3_,4").empty()) << "three parts, and an empty key";
  EXPECT_EQ(parseGoalList("_7,3").size(), 1u) << "a skipped first slot leaves a leading separator";
}

// Reward id minus 9 is the booster type, so 10 gives 1 and 13 gives 4; other ids give -1. Ties go
// to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
TEST(HudRules, RewardIdsTenToThirteenGrantBoostersRoundedHalfToEven) {
  EXPECT_EQ(boosterTypeOfReward(10), 1);
  EXPECT_EQ(boosterTypeOfReward(13), 4);
  for (int id : {0, 9, 14, 19}) EXPECT_EQ(boosterTypeOfReward(id), -1) << id;
  EXPECT_EQ(rewardCount(2.5), 2);
  EXPECT_EQ(rewardCount(3.5), 4);
  EXPECT_EQ(rewardCount(2.4), 2);
  EXPECT_EQ(rewardCount(-0.5), 0);
}

TEST(HudRules, SdkSoundCodesNameTenKeysAndNothingElse) {
  EXPECT_EQ(sdkSoundKey(100), "转盘弹出");
  EXPECT_EQ(sdkSoundKey(104), "通用点击");
  EXPECT_EQ(sdkSoundKey(109), "次数增加");
  EXPECT_EQ(sdkSoundKey(99), "");
  EXPECT_EQ(sdkSoundKey(110), "");
}

// Types count from 1, so type 3 reads the third entry, "x", and reports a problem. Spaces around "
// 3 " are accepted. Type 0 is a silent zero, while type 5, past the end of the list, is a reported
// one.
TEST(HudRules, DefaultBoosterCountComesFromPropCfgAndIsZeroWhenUnusable) {
  const std::optional<std::vector<std::string>> cfg = std::vector<std::string>{"2", "1", "x", " 3 "};
  struct Case {
    int type;
    int count;
    bool problem;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 2, false}, Case{2, 1, false}, Case{3, 0, true}, Case{4, 3, false},
                        Case{5, 0, true}}) {
    std::string problem;
    EXPECT_EQ(defaultPropCount(cfg, c.type, &problem), c.count) << c.type;
    EXPECT_EQ(!problem.empty(), c.problem) << c.type << ": " << problem;
  }
  std::string problem;
  EXPECT_EQ(defaultPropCount(std::nullopt, 1, &problem), 0);
  EXPECT_TRUE(problem.empty()) << "no list is no fault";
}

TEST(HudRules, JumpLevelTakesOnlyDecimalIntegers) {
  EXPECT_EQ(jumpLevel("12"), 12);
  EXPECT_EQ(jumpLevel(" 7 "), 7);
  EXPECT_EQ(jumpLevel("+3"), 3);
  // The last text consists of digits only, but its value does not fit a 32-bit int, so overflow is
  // refused like any other bad input.
  for (const char* text : {"", "abc", "1.5", "12a", "0x10", "99999999999"}) EXPECT_FALSE(jumpLevel(text)) << text;
  EXPECT_TRUE(isBlank("  \t"));
  EXPECT_FALSE(isBlank(" 1"));
}

}  // namespace
