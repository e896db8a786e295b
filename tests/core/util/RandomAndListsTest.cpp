/*
 * Checks the random, list and small state helpers of CommonFunction and Commonfun with chance
 * taken out. The fixture swaps the random sources in utilityEnv() for lambdas that read queues, so
 * a test fills floatDraws or intDraws just before a call and can compare exact results. Draws
 * leave the queue from the front, in the order the helper asks for them. The float ranges are
 * recorded as well, which lets a test check the bounds a helper chose. The tests after the random
 * ones compare plain results and script other utilityEnv() hooks where a device state matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "platform/engine/Callback.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

// Plays back scripted draws: each float draw is a fraction of the asked range, each int draw an offset
// from the bottom (kept inside the range).
class RandomAndLists : public UtilityFixture {
 protected:
  // The lambdas capture this, so they may be called only while the fixture lives. They are set
  // after the base SetUp, which therefore cannot replace them.
  void SetUp() override {
    UtilityFixture::SetUp();
    // The range is recorded even when the queue is empty, in which case the draw is the bottom. A
    // fraction of 0.75 on the range 8 to 12 gives 8 + 4 * 0.75 = 11.
    utilityEnv().rangeFloat = [this](float bottom, float top) {
      floatRanges.push_back({bottom, top});
      const float f = floatDraws.empty() ? 0 : floatDraws.front();
      if (!floatDraws.empty()) floatDraws.pop_front();
      return bottom + (top - bottom) * f;
    };
    // The top is exclusive: offset 2 on 0 to 3 gives 2, and offset 3 wraps round to 0. The check
    // on the bounds comes first because the modulo would divide by zero if they were equal.
    utilityEnv().rangeInt = [this](int bottom, int top) {
      const int offset = intDraws.empty() ? 0 : intDraws.front();
      if (!intDraws.empty()) intDraws.pop_front();
      return top <= bottom ? bottom : bottom + offset % (top - bottom);
    };
  }
  std::deque<float> floatDraws;
  std::deque<int> intDraws;
  // Grows through the whole test and is not cleared between calls, so a check reads back() or
  // counts the earlier draws to find its index.
  std::vector<std::pair<float, float>> floatRanges;
};

TEST_F(RandomAndLists, ChancesAndWeightedIndices) {
  struct Case {
    float percent, draw;
    bool succeeds;
  };
  // The rows fit a draw from 0 to 100 that succeeds when it is not above the chance. A draw of 50
  // passes at 50 percent, and a draw of exactly 0 passes even at 0 percent, so a sure failure
  // needs a negative chance.
  const Case chances[] = {{100, 1, true}, {-1, 0, false}, {0, 0, true}, {0, 0.01f, false}, {50, 0.5f, true}};
  for (const auto& c : chances) {
    floatDraws = {c.draw};
    EXPECT_EQ(CommonFunction::RandomSucceed(c.percent), c.succeeds) << c.percent << " " << c.draw;
  }
  // Running sums divided by the total: 1/4, 2/4 and 4/4. A total of zero gives zeros, with no
  // division.
  EXPECT_EQ(CommonFunction::ListIntToProgress({1, 1, 2}), (std::vector<float>{0.25f, 0.5f, 1}));
  EXPECT_EQ(CommonFunction::ListIntToProgress({0, 0}), (std::vector<float>{0, 0}));

  struct WeightCase {
    std::vector<int> weights;
    float draw;
    int index;
  };
  // The draw must lie strictly below a running sum. With weights 0, 5, 0 a draw of 0 therefore
  // skips the first entry, while a draw at the very top matches none and falls back to index 0.
  // For 1, 3 the border lies at 0.25, between the draws 0.2 and 0.3.
  const WeightCase weighted[] = {{{0, 5, 0}, 0, 1}, {{0, 5, 0}, 0.99f, 1}, {{0, 5, 0}, 1, 0},
                                 {{1, 3}, 0.2f, 0}, {{1, 3}, 0.3f, 1},     {{}, 0.5f, 0}};
  for (const auto& c : weighted) {
    floatDraws = {c.draw};
    EXPECT_EQ(CommonFunction::RandomIndexByWeight2(c.weights), c.index) << c.draw;
  }
  // Here the list is read as rising thresholds and not as separate weights: the draw runs up to
  // 40, not up to the sum of 70.
  floatDraws = {0.5f};
  EXPECT_EQ(CommonFunction::RandomIndexByWeight({10, 20, 40}), 2);  // a draw of 20 is not above 20
  EXPECT_EQ(floatRanges.back(), (std::pair<float, float>{0, 40}));
  EXPECT_EQ(CommonFunction::RandomIndexByWeight({}), 0);

  // The swing goes both ways from the centre, so 10 and 2 make a range of 8 to 12.
  floatDraws = {0.75f};
  EXPECT_EQ(CommonFunction::RandomSwing(10, 2), 11);
  EXPECT_EQ(CommonFunction::RandomSwing(10, 0), 10);
}

TEST_F(RandomAndLists, WeightedKeysDifferInHowTheyTreatEmptyWeights) {
  const OrderedDict<int, int> weights{{1, 0}, {2, 5}, {3, -1}};
  // The entries weighing 0 and -1 are passed over, so key 2 comes out at both ends of the range as
  // well as in the middle.
  for (float draw : {0.0f, 0.5f, 1.0f}) {
    floatDraws = {draw};
    EXPECT_EQ(Commonfun::RandomKeyByWeight(weights), 2) << draw;
  }
  // The older one keeps every weight: the total is 4, so the cumulative list is 0, 1.25, 1.
  floatDraws = {0};
  // A draw of 0 is not below the first sum of 0, so key 2 wins with 1.25. That sum also covers a
  // draw of 1, which is why key 3 is not reached.
  EXPECT_EQ(CommonFunction::RandomKeyByWeight(weights), 2);
  EXPECT_EQ(floatRanges.back(), (std::pair<float, float>{0, 1}));
  floatDraws = {1};
  EXPECT_EQ(CommonFunction::RandomKeyByWeight(weights), 2);
  floatDraws = {0};
  // With nothing but zero weights no sum lies above the draw, and the first key is the fallback.
  EXPECT_EQ(CommonFunction::RandomKeyByWeight({{7, 0}, {8, 0}}), 7);
  EXPECT_EQ(Commonfun::RandomKeyByWeight({}), 0);
}

TEST_F(RandomAndLists, UniformChoicesAndShuffles) {
  const std::vector<std::string> items{"a", "b", "c"};
  intDraws = {2};
  EXPECT_EQ(CommonFunction::RandomItemByList(items), "c");
  EXPECT_EQ(CommonFunction::RandomItemByList(std::vector<std::string>{}), "");
  intDraws = {1};
  EXPECT_EQ(CommonFunction::RandomDicValue(OrderedDict<int, std::string>{{4, "x"}, {5, "y"}}), "y");
  // Each draw picks from the items still left: 1 takes b from a, b, c, then 1 takes c from a, c,
  // and 0 takes a.
  intDraws = {1, 1, 0};
  EXPECT_EQ(CommonFunction::RandomDisturbList(items), (std::vector<std::string>{"b", "c", "a"}));
  // Picked without putting back: 2 takes c, then 0 takes a from a, b. A count above the size gives
  // each item once, and a negative count gives none.
  intDraws = {2, 0};
  EXPECT_EQ(CommonFunction::RandomListByList(items, 2), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(CommonFunction::RandomListByList(items, 5), items);
  EXPECT_TRUE(CommonFunction::RandomListByList(items, -1).empty());

  // Points round a centre: the fraction is drawn first, then the angle.
  floatDraws = {0.25f, 0.25f};
  // The square root of the fraction scales the radius, which spreads points evenly over the area.
  // Here 4 * sqrt(0.25) = 2, and a quarter turn puts all of it on z, so z is 3 while y keeps the
  // height of the centre.
  const Vector3 p = Commonfun::RandonCircularXZ({1, 7, 1}, 4, 0);
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_EQ(p.y, 7);
  EXPECT_NEAR(p.z, 1 + 4 * std::sqrt(0.25f), 1e-5);
  EXPECT_EQ(floatRanges[0], (std::pair<float, float>{0, 1}));
  // The last argument raises the bottom of the fraction, here to 0.5. A fraction of 1 at half a
  // turn gives the full radius towards negative x. The range sits at index 2 because the call
  // before recorded two draws.
  floatDraws = {1, 0.5f};
  const Vector3 q = Commonfun::RandonCircularXY({0, 0, 3}, 2, 0.5f);
  EXPECT_NEAR(q.x, -2, 1e-5);
  EXPECT_NEAR(q.y, 0, 1e-5);
  EXPECT_EQ(q.z, 3);
  EXPECT_EQ(floatRanges[2], (std::pair<float, float>{0.5f, 1}));
  EXPECT_EQ(Commonfun::RandonCircular({}, 1, 3).size(), 3u);
  EXPECT_TRUE(Commonfun::RandonCircular({}, 1, -2).empty());
}

TEST_F(RandomAndLists, ListsOfEntries) {
  int a = 1, b = 2, c = 3;
  std::vector<int*> list{&a};
  CommonFunction::AddList(list, &b);
  CommonFunction::AddList(list, &b);
  CommonFunction::AddList(list, static_cast<int*>(nullptr));
  EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
  std::vector<int*> other{&c, &a};
  // Merges into the second list: entries of the first that it lacks are appended, and the shared a
  // is not repeated.
  CommonFunction::MergeList(list, other);
  EXPECT_EQ(other, (std::vector<int*>{&c, &a, &b}));
  // Both removals return a new list and leave other whole. The later containment checks rely on
  // that, since they still need a in it.
  EXPECT_EQ(CommonFunction::RemoveList(other, list), (std::vector<int*>{&c}));
  EXPECT_EQ(CommonFunction::RemoveListTiem(other, &a), (std::vector<int*>{&c, &b}));
  EXPECT_TRUE(CommonFunction::IsContainsListList(list, other));
  EXPECT_FALSE(CommonFunction::IsContainsListList(std::vector<int*>{&c}, list));
  // The first list must hold all entries of the second, which an empty second list meets
  // trivially.
  EXPECT_TRUE(CommonFunction::IsContainsListList2(other, list));
  EXPECT_TRUE(CommonFunction::IsContainsListList2(list, std::vector<int*>{}));
  EXPECT_FALSE(CommonFunction::IsContainsListList2(list, other));

  OrderedDict<std::string, std::vector<int>> groups;
  CommonFunction::AddDicList(std::string("k"), 4, groups);
  CommonFunction::AddDicList(std::string("k"), 4, groups);
  CommonFunction::AddDicList(std::string("k"), 5, groups);
  CommonFunction::RemoveDicList(std::string("k"), 4, groups);
  CommonFunction::RemoveDicList(std::string("k"), 5, groups);
  // Removing under an unknown key must not create that key, as a plain operator[] lookup could.
  CommonFunction::RemoveDicList(std::string("none"), 5, groups);
  ASSERT_TRUE(groups.contains("k"));  // an emptied list stays under its key
  EXPECT_TRUE(groups["k"].empty());
  EXPECT_FALSE(groups.contains("none"));

  EXPECT_EQ(CommonFunction::ListOrderbyDescending({3, 1, 4, 1, 5}), (std::vector<int>{5, 4, 3, 1, 1}));
  // Entries are dealt out in turn, the one at index i going to group i % 2. Zero groups give an
  // empty result and no modulo by zero.
  EXPECT_EQ(CommonFunction::SplitListInt({1, 2, 3, 4, 5}, 2), (std::vector<std::vector<int>>{{1, 3, 5}, {2, 4}}));
  EXPECT_TRUE(CommonFunction::SplitListInt({1, 2}, 0).empty());
}

TEST_F(RandomAndLists, StepListsAndProgressBuckets) {
  // Each position takes the first entry that is not below it: position 0 gets 0, positions 1 and 2
  // get 2, and 3 to 5 get 5.
  EXPECT_EQ(CommonFunction::ChangeList({0, 2, 5}, 6), (std::vector<int>{0, 2, 2, 5, 5, 5}));
  EXPECT_EQ(CommonFunction::ChangeList({0, 2, 5}, 0), std::vector<int>{});
  EXPECT_EQ(CommonFunction::ChangeList({}, 3), std::vector<int>{});
  EXPECT_EQ(CommonFunction::ChangeList2({{5, 1}, {9, 4}}, 4), (std::vector<int>{4, 5, 5, 5}));
  // Unlike ChangeList, an empty input still gives a list of the asked length.
  EXPECT_EQ(CommonFunction::ChangeList2({}, 2), (std::vector<int>{0, 0}));
  // Adds the values of the steps above the start and up to the end, so 2 and 3 give 10 + 1. Equal
  // ends cross nothing, even with a step right there.
  EXPECT_EQ(CommonFunction::AcrossStep(1, 3, {{2, 10}, {3, 1}, {4, 7}}), 11);
  EXPECT_EQ(CommonFunction::AcrossStep(3, 3, {{3, 1}}), 0);
  EXPECT_EQ(CommonFunction::ChangeList3({{5, 1}, {9, 4}}, {{2, 10}, {5, 100}}, 3), (std::vector<int>{114, 105, 5}));

  struct Case {
    int value, index;
    float progress;
  };
  const std::vector<int> thresholds{0, 10, 30};
  // The index is that of the last threshold not above the value, or -1 below the first. For
  // progress each gap counts as an equal share: 20 is halfway from 10 to 30, so 0.5 + 0.25. Below
  // the first threshold the line runs on, giving -0.05 for -1, while above the last it stops at 1.
  const Case cases[] = {{5, 0, 0.25f}, {-1, -1, -0.05f}, {40, 2, 1}, {20, 1, 0.75f}, {30, 2, 1}, {10, 1, 0.5f}};
  for (const auto& c : cases) {
    EXPECT_EQ(CommonFunction::GetIndexByList(thresholds, c.value), c.index) << c.value;
    EXPECT_FLOAT_EQ(CommonFunction::GetProgressByList(thresholds, static_cast<float>(c.value)), c.progress) << c.value;
  }
  EXPECT_EQ(CommonFunction::GetProgressByList({}, 3), 0);

  EXPECT_EQ(CommonFunction::CountDistribute(3), (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(CommonFunction::CountDistribute(1), (std::vector<float>{0}));
  struct Bucket {
    float progress;
    int bucket;
  };
  // Three marks lie at 0, 0.5 and 1, and the bucket is the last mark reached. So 0.1 and 0.4 below
  // share bucket 0, while 0.3 and 0.6 differ. The Inc form accepts a change only upwards.
  const Bucket buckets[] = {{0.3f, 0}, {0.5f, 1}, {1, 2}, {-0.1f, -1}};
  for (const auto& c : buckets) EXPECT_EQ(CommonFunction::IsProgressDistribute(c.progress, 3), c.bucket);
  EXPECT_TRUE(CommonFunction::IsProgressDifferent(0.3f, 0.6f, 3));
  EXPECT_FALSE(CommonFunction::IsProgressDifferent(0.1f, 0.4f, 3));
  EXPECT_FALSE(CommonFunction::IsProgressDifferentInc(0.6f, 0.3f, 3));
  EXPECT_TRUE(CommonFunction::IsProgressDifferentInc(0.3f, 0.6f, 3));
}

TEST_F(RandomAndLists, SharesIndexPatternsAndSteps) {
  // Every share gets 10 / 3 = 3, and the remainder of 1 goes to the front.
  EXPECT_EQ(Commonfun::Average(10, 3), (std::vector<int>{4, 3, 3}));
  EXPECT_EQ(Commonfun::Average(9, 3), (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(Commonfun::Average(-10, 3), (std::vector<int>{-3, -3, -3}));
  EXPECT_TRUE(Commonfun::Average(5, 0).empty());
  EXPECT_EQ(Commonfun::AverageFloat(1, 4), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
  EXPECT_TRUE(Commonfun::AverageFloat(1, -1).empty());

  // Positions fan out from the centre: an odd i goes to (i + 1) / 2 and an even i to -i / 2.
  const int fan[] = {0, 1, -1, 2, -2, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Commonfun::ChangeIndex(i), fan[i]) << i;
  // The flag moves the fan by half a step, down in ChangeIndex2 (0 - 0.5) and up in ChangeIndex3
  // (1 + 0.5).
  EXPECT_EQ(Commonfun::ChangeIndex2(0, true), -0.5f);
  EXPECT_EQ(Commonfun::ChangeIndex3(1, true), 1.5f);
  EXPECT_EQ(Commonfun::ChangeIndex3(1, false), 1);

  EXPECT_EQ(Commonfun::JumpIndex({0, 5, 10}, 5.5f), 1);
  // A value past the last entry gives 0, not the last index.
  EXPECT_EQ(Commonfun::JumpIndex({0, 5, 10}, 20), 0);
  const std::vector<std::string> five{"a", "b", "c", "d", "e"};
  EXPECT_EQ(Commonfun::GetElementByList(five, 2), (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_EQ(Commonfun::GetElementByList(five, 0), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(Commonfun::GetElementByList({}, 2).empty());
}

TEST_F(RandomAndLists, FlagsCallbacksChecksAndDevice) {
  std::vector<std::string> flags;
  // The query also sets the flag: the first call answers false and stores "a", so the second
  // answers true.
  EXPECT_FALSE(CommonFunction::IsSetListFlag("a", flags));
  EXPECT_TRUE(CommonFunction::IsSetListFlag("a", flags));
  CommonFunction::SetListFlag("b", flags);
  CommonFunction::SetListFlag("b", flags);
  EXPECT_EQ(flags, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(CommonFunction::IsListFlag("b", flags));

  std::vector<std::string> calls;
  std::vector<NamedAction> actions;
  CommonFunction::AddAction([&] { calls.push_back("first"); }, "OnDone", actions);
  // A name that is already present keeps its first action, so this one is dropped and does not run
  // below.
  CommonFunction::AddAction([&] { calls.push_back("second"); }, "OnDone", actions);
  CommonFunction::AddAction([&] { calls.push_back("other"); }, "OnOther", actions);
  for (const auto& a : actions) a.call();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));
  CommonFunction::RemoveAction("OnDone", actions);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].name, "OnOther");

  int invoked = 0;
  // Static because of[] takes a plain function pointer here: the unary plus needs a lambda without
  // captures. A static outlives the test, so it is reset for repeated runs.
  static int engineCalls = 0;
  engineCalls = 0;
  CommonFunction::InvokeVoidDelegate(engine::Callback<>{});
  CommonFunction::InvokeVoidDelegate(engine::Callback<>::of(+[] { ++engineCalls; }));
  EXPECT_EQ(engineCalls, 1);
  // Calling an empty std::function directly would throw, so the helper has to test it first.
  CommonFunction::InvokeVoidDelegate(std::function<void()>{});
  CommonFunction::InvokeVoidDelegate(std::function<void()>([&] { ++invoked; }));
  // The flag chooses between the two actions. True adds 10, false picks the null one and adds
  // nothing, so with the single call above the total is 11.
  Commonfun::InvokeAction(
      true, [&] { invoked += 10; }, nullptr);
  Commonfun::InvokeAction(
      false, [&] { invoked += 10; }, nullptr);
  EXPECT_EQ(invoked, 11);

  struct Compare {
    CompareType kind;
    bool less, equal;
  };
  // The columns hold the results for 1 against 2 and for 2 against 2. A kind outside the enum
  // answers false.
  const Compare compares[] = {{CompareType::Greater, false, false},       {CompareType::Less, true, false},
                              {CompareType::Equal, false, true},          {CompareType::GreaterEqual, false, true},
                              {CompareType::LessEqual, true, true},       {CompareType::NotEqual, true, false},
                              {static_cast<CompareType>(9), false, false}};
  for (const auto& c : compares) {
    EXPECT_EQ(CommonFunction::HehaviorTreeCompare(c.kind, 1, 2), c.less);
    EXPECT_EQ(CommonFunction::HehaviorTreeCompare(c.kind, 2, 2), c.equal);
  }
  int x = 0;
  // Takes any mix of arguments: a string counts as present, and one null pointer makes the whole
  // answer false.
  EXPECT_TRUE(CommonFunction::IsTargetNotNull(&x, std::string("s")));
  EXPECT_FALSE(CommonFunction::IsTargetNotNull(&x, static_cast<int*>(nullptr)));
  const std::vector<int> three{1, 2, 3};
  EXPECT_TRUE(CommonFunction::IsObjectLength(three, 3));
  EXPECT_FALSE(CommonFunction::IsObjectLength(three, 4));
  // A null list and a value that is no list fail even for length 0, so neither passes as empty.
  EXPECT_FALSE(CommonFunction::IsObjectLength(static_cast<const std::vector<int>*>(nullptr), 0));
  EXPECT_FALSE(CommonFunction::IsObjectLength(42, 0));

  struct Network {
    Reachability reach;
    EnumNetWorkState state;
    bool open;
  };
  const Network networks[] = {{Reachability::NotReachable, EnumNetWorkState::No, false},
                              {Reachability::LocalNetwork, EnumNetWorkState::Wif, true},
                              {Reachability::CarrierData, EnumNetWorkState::Mobile, true}};
  for (const auto& n : networks) {
    utilityEnv().reachability = [&] { return n.reach; };
    EXPECT_EQ(CommonFunction::GetNetWorkState(), n.state);
    EXPECT_EQ(Commonfun::GetNetWorkIsOpen(), n.open);
  }
  // Until a level is scripted the answer lies outside 0 to 100. A scripted fraction is scaled to
  // percent.
  EXPECT_EQ(CommonFunction::GetBatteryLevel(), -100);
  utilityEnv().batteryLevel = [] { return 0.37f; };
  EXPECT_FLOAT_EQ(CommonFunction::GetBatteryLevel(), 37);
  // The hook gets true for the camera and false for the microphone, so echoing its argument shows
  // which one was asked for.
  utilityEnv().userAuthorized = [](bool camera) { return camera; };
  EXPECT_TRUE(CommonFunction::GetUserAuthorization(UserAuthorization::WebCam));
  EXPECT_FALSE(CommonFunction::GetUserAuthorization(UserAuthorization::Microphone));
}

}  // namespace
