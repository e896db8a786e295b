#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/Text.h"
#include "screens/anim/AniTimeCD.h"
#include "screens/anim/MyAnimation.h"
#include "tests/screens/support/ScreensFixture.h"

namespace {

class Stamp : public engine::Component {
 public:
  void mark() { at.push_back(engine::time::time()); }
  std::vector<double> at;
};

class ClipTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    auto clip = std::make_shared<motion::ClipData>();
    clip->length = 0.5f;
    motion::registerClip("test_star_ani", clip);
    target = &engine::createObject("Star");
    stamp = &target->addComponent<Stamp>();
  }
  AniBase::VoidDelegate mark() const { return AniBase::VoidDelegate::bind(*stamp, &Stamp::mark); }
  engine::SceneObject* target = nullptr;
  Stamp* stamp = nullptr;
};

}  // namespace

TEST_F(ClipTest, CallbackComesAfterTheClipLengthDividedByAPositiveSpeed) {
  struct Case {
    float speed;
    double after;
  };
  for (const Case c : {Case{0, 0.5}, Case{1, 0.5}, Case{2, 0.25}}) {
    SCOPED_TRACE(c.speed);
    stamp->at.clear();
    const double start = engine::time::time();
    MyAnimation::Play(target, "test_star_ani", c.speed, mark());
    frames(60);
    ASSERT_EQ(stamp->at.size(), 1u);
    EXPECT_NEAR(stamp->at[0] - start, c.after, 1.5 * kFrame);
  }
  // One clip player per object, reused by every play.
  EXPECT_EQ(target->getComponents<motion::ClipComponent>().size(), 1u);
}

TEST_F(ClipTest, ClipPlaysAtItsOwnRateWhateverTheSpeed) {
  MyAnimation::Play(target, "test_star_ani", 2, mark());
  frames(20);  // 0.33 s: past the callback, inside the clip
  EXPECT_EQ(stamp->at.size(), 1u);
  EXPECT_TRUE(MyAnimation::GetAnimation(*target).isPlaying());
}

TEST_F(ClipTest, UnknownIdLogsOnceAndCallsBackOnTheNextRun) {
  engine::LogCapture log;
  MyAnimation::Play(target, "no_such_clip", 1, mark());
  frames(2);
  EXPECT_EQ(stamp->at.size(), 1u);
  int lines = 0;
  for (const auto& line : log.lines()) lines += line.text.find("no clip \"no_such_clip\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(ClipTest, MissingObjectDoesNothing) {
  MyAnimation::Play(nullptr, "test_star_ani", 1, mark());
  frames(60);
  EXPECT_TRUE(stamp->at.empty());
}

namespace {

class CountdownTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    label = &engine::createObject("Label").addComponent<ui::Text>();
    stamp = &label->object().addComponent<Stamp>();
  }
  AniBase::VoidDelegate mark() const { return AniBase::VoidDelegate::bind(*stamp, &Stamp::mark); }
  ui::Text* label = nullptr;
  Stamp* stamp = nullptr;
};

}  // namespace

TEST_F(CountdownTest, MinutesCountdownShowsEachSecondThenEndsBetweenOneAndAQuarterSecondsAfterTheEnd) {
  engine::Handle<AniTimeCD> cd = &AniTimeCD::Create(*label, 3.5, AniTimeCD::CDFormat::MMSS, 0, mark());
  std::vector<std::string> shown;
  std::vector<double> zeroSince;
  for (int i = 0; i < 8 * 60 && cd.alive(); ++i) {
    frames(1);
    if (shown.empty() || shown.back() != label->text()) {
      shown.push_back(label->text());
      zeroSince.push_back(engine::time::unscaledTime());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
  ASSERT_EQ(stamp->at.size(), 1u);
  const double endedAfterEnd = stamp->at[0] - 3.5;
  EXPECT_GE(endedAfterEnd, 1.0);
  EXPECT_LE(endedAfterEnd, 1.25 + kFrame);
  EXPECT_NEAR(stamp->at[0] - zeroSince.back(), 2.0, 0.3);
  EXPECT_FALSE(cd.alive());
}

TEST_F(CountdownTest, FirstTextOfEachFormat) {
  struct Case {
    double seconds;
    AniTimeCD::CDFormat format;
    const char* first;
  };
  for (const Case c :
       {Case{90000.5, AniTimeCD::CDFormat::DHHMMSS, "1D 01:00:00"}, Case{100, AniTimeCD::CDFormat::HHMMSS, "00:01:39"},
        Case{100, AniTimeCD::CDFormat::MMSS, "01:39"}}) {
    SCOPED_TRACE(c.first);
    AniTimeCD& cd = AniTimeCD::CreateTMPro(*label, c.seconds, c.format, 0, {});
    frames(1);
    EXPECT_EQ(label->text(), c.first);
    engine::destroyImmediate(cd);
  }
}

TEST_F(CountdownTest, StoppedGameTimeHoldsTheLabelButNotTheTimeLeft) {
  AniTimeCD::Create(*label, 10, AniTimeCD::CDFormat::MMSS, 0, {});
  frames(1);
  EXPECT_EQ(label->text(), "00:09");
  engine::time::setTimeScale(0);
  runFor(3);
  EXPECT_EQ(label->text(), "00:09");
  engine::time::setTimeScale(1);
  frames(15);  // the next refresh of the 0.25 s period
  EXPECT_EQ(label->text(), "00:06");
}
