#include <vector>

#include "screens/anim/AniBase.h"
#include "tests/screens/support/ScreensFixture.h"

namespace {

// A member that records the values it is handed.
class Recorder : public AniBase {
 public:
  static Recorder& Create(engine::SceneObject& target, float from, float to, float dur, float delay,
                          VoidDelegate callBack, bool isLoop = false) {
    Recorder& member = target.addComponent<Recorder>();
    member.m_callBack = std::move(callBack);
    member.startProgress(from, to, dur, delay, nullptr, isLoop, false);
    return member;
  }
  void MyUpdata(float value) override { values->push_back(value); }
  std::vector<float>* values = nullptr;
};

class Counter : public engine::Component {
 public:
  void done() { ++dones; }
  int dones = 0;
};

class AniBaseTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    target = &engine::createObject("Target");
    counter = &target->addComponent<Counter>();
  }
  Recorder& start(float delay = 0.0f, bool isLoop = false) {
    Recorder& r = Recorder::Create(*target, 0.0f, 10.0f, 0.5f, delay,
                                   AniBase::VoidDelegate::bind(*counter, &Counter::done), isLoop);
    r.values = &values;
    return r;
  }
  engine::SceneObject* target = nullptr;
  Counter* counter = nullptr;
  std::vector<float> values;
};

}  // namespace

TEST_F(AniBaseTest, MemberRunsToItsEndValueThenCallsBackOnceAndRemovesItselfButNotTheObject) {
  engine::Handle<Recorder> member = &start();
  frames(8, 0.125f);
  EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(counter->dones, 1);
  EXPECT_FALSE(member.alive());
  EXPECT_NE(engine::Handle<engine::SceneObject>(target).get(), nullptr);
}

TEST_F(AniBaseTest, TwoMembersOfOneKindOnOneObjectRunSideBySide) {
  start();
  start();
  frames(8, 0.125f);
  EXPECT_EQ(values.size(), 8u);
  EXPECT_EQ(counter->dones, 2);
}

TEST_F(AniBaseTest, ShopCancelsARunningMemberWithoutItsCallback) {
  engine::Handle<Recorder> member = &start();
  frames(2, 0.125f);
  AniBase::Shop<Recorder>(*target);
  frames(8, 0.125f);
  EXPECT_EQ(values, (std::vector<float>{2.5f}));
  EXPECT_EQ(counter->dones, 0);
  EXPECT_FALSE(member.alive());
}

TEST_F(AniBaseTest, ShopOnAnObjectWithoutTheKindDoesNothing) {
  start();
  engine::SceneObject& other = engine::createObject("Other");
  AniBase::Shop<Recorder>(other);
  frames(8, 0.125f);
  EXPECT_EQ(counter->dones, 1);
}

TEST_F(AniBaseTest, ObjectGoneDuringTheDelayMeansTheMemberNeverRuns) {
  engine::SceneObject& doomed = engine::createObject("Doomed");
  Recorder& r =
      Recorder::Create(doomed, 0.0f, 1.0f, 0.25f, 0.25f, AniBase::VoidDelegate::bind(*counter, &Counter::done));
  r.values = &values;
  frames(1, 0.125f);
  engine::destroy(doomed);
  frames(8, 0.125f);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(counter->dones, 0);
}

TEST_F(AniBaseTest, LoopingMemberNeverEnds) {
  engine::Handle<Recorder> member = &start(0.0f, true);
  frames(12, 0.125f);
  EXPECT_EQ(counter->dones, 0);
  EXPECT_TRUE(member.alive());
}
