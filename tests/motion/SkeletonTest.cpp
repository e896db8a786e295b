/*
 * Checks SkeletonPlayer, which plays named animations on a time track and reports their events and
 * completions, and skeletonFromJson, which reads the data it plays. The fixture gives the player
 * the cat skeleton and two listeners that write to log, each entry starting with the frame number.
 * Tests call play, step time with frames or advance and compare the log, so both the order and the
 * moment of each report are checked. The SkeletonData tests at the end need no player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/motion/SkeletonPlayer.h"

namespace motion {
namespace {

constexpr double kDt = 1.0 / 64.0;

// The events of attack are listed out of time order on purpose: hit, spawn, end. If reading fails,
// the test records it and the player gets empty data instead of an empty optional.
std::shared_ptr<const SkeletonData> catSkeleton() {
  const auto json = nlohmann::json::parse(R"({
    "name": "cat",
    "skins": ["orange", "black"],
    "animations": [
      {"name": "attack", "duration": 1.0,
       "events": [{"name": "hit", "time": 0.25}, {"name": "spawn", "time": 0}, {"name": "end", "time": 1.0}]},
      {"name": "idle", "duration": 0.5, "events": [{"name": "blink", "time": 0.25}]},
      {"name": "flash", "duration": 0}
    ]})");
  std::string error;
  auto data = skeletonFromJson(json, &error);
  EXPECT_TRUE(data) << error;
  return std::make_shared<const SkeletonData>(std::move(data).value_or(SkeletonData{}));
}

class SkeletonTest : public testing::Test {
 protected:
  void SetUp() override {
    player.setData(catSkeleton());
    player.addCompleteListener([this](const std::string& a) { log.push_back(frameTag() + "complete " + a); });
    player.addEventListener(
        [this](const std::string& a, const SkeletonEvent& e) { log.push_back(frameTag() + a + ":" + e.name); });
  }
  std::string frameTag() const { return std::to_string(frame) + " "; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the step, so whatever the first advance reports is tagged 1, not 0.
      ++frame;
      player.advance(kDt);
    }
  }

  SkeletonPlayer player;
  std::vector<std::string> log;
  int frame = 0;
};

TEST_F(SkeletonTest, OneShotReportsEventsAndCompletionOnTimeThenHolds) {
  ASSERT_TRUE(player.play(0, "attack", false));
  frames(100);
  // An event at time 0 is reported by the first step and not by play itself. 0.25 s is frame 16,
  // and at frame 64 the event at the very end comes before the completion.
  EXPECT_EQ(log, (std::vector<std::string>{"1 attack:spawn", "16 attack:hit", "64 attack:end", "64 complete attack"}));
  EXPECT_EQ(player.currentAnimation(), "attack");
  EXPECT_TRUE(player.isComplete());
  // 100 frames are about 1.56 s, but a one-shot stays at its end of 1 s.
  EXPECT_DOUBLE_EQ(player.trackTime(), 1.0);
}

TEST_F(SkeletonTest, LoopReportsEachPassEvenWithinOneLargeStep) {
  ASSERT_TRUE(player.play(0, "idle", true));
  frames(32);
  EXPECT_EQ(log, (std::vector<std::string>{"16 idle:blink", "32 complete idle"}));
  log.clear();
  ++frame;
  // One second holds two passes of 0.5 s. Each must report its own event and completion in turn,
  // not all events first and not just one pass.
  player.advance(1.0);  // two more passes at once
  EXPECT_EQ(log, (std::vector<std::string>{"33 idle:blink", "33 complete idle", "33 idle:blink", "33 complete idle"}));
  // A loop reports the end of each pass but never counts as complete.
  EXPECT_FALSE(player.isComplete());
}

TEST_F(SkeletonTest, CompletionListenerCanChainTheNextAnimation) {
  player.addCompleteListener([this](const std::string& a) {
    if (a == "attack") player.play(0, "idle", true);
  });
  player.play(0, "attack", false);
  frames(64 + 16);
  // Attack ends exactly on frame 64, so idle starts there from 0 and its event at 0.25 s falls 16
  // frames later, on frame 80.
  EXPECT_EQ(log.back(), "80 idle:blink");
  EXPECT_EQ(std::count(log.begin(), log.end(), "64 complete attack"), 1);
  EXPECT_EQ(player.currentAnimation(), "idle");
}

TEST_F(SkeletonTest, EntryNoticeHearsOnlyTheAnimationItWasSetFor) {
  int attackDone = 0;
  player.play(0, "attack", false);
  // The notice belongs to the entry that is current at this moment, so it has to be set after
  // play.
  player.onEntryComplete([&] { ++attackDone; });
  frames(32);
  player.play(0, "idle", false);  // replaced half way: the attack's notice is dropped
  frames(64);
  EXPECT_EQ(attackDone, 0);

  int idleDone = 0;
  player.play(0, "idle", true);
  player.onEntryComplete([&] {
    // A looping entry gives its notice once per pass, here after 32 and 64 frames. On the second,
    // the notice replaces the entry it belongs to; the completion of attack, which falls within
    // the remaining frames, must not raise the count to 3.
    if (++idleDone == 2) player.play(0, "attack", false);
  });
  frames(64 * 3);
  EXPECT_EQ(idleDone, 2);
  EXPECT_EQ(player.currentAnimation(), "attack");
}

TEST_F(SkeletonTest, UnknownOrEmptyAnimationCompletesOnTheNextStepSoWaitersGoOn) {
  EXPECT_FALSE(player.play(0, "dance", false));
  // Although play returned false, the unknown name becomes the current animation, and nothing is
  // reported until time is stepped.
  EXPECT_EQ(player.currentAnimation(), "dance");
  EXPECT_TRUE(log.empty());
  frames(3);
  EXPECT_EQ(log, std::vector<std::string>{"1 complete dance"});

  log.clear();
  // A known animation of zero length is a success, but it too completes on the next step and not
  // inside play.
  EXPECT_TRUE(player.play(0, "flash", false));
  frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"4 complete flash"});

  // The refused call must leave track 0 as it was.
  EXPECT_FALSE(player.play(1, "idle", true));  // only track 0 exists
  EXPECT_EQ(player.currentAnimation(), "flash");
}

TEST_F(SkeletonTest, TimeScaleStretchesTimeAndZeroStopsIt) {
  player.play(0, "attack", false);
  player.setTimeScale(0.0f);
  frames(500);
  // Time does not move, so the event at 0 is due on the first step and must not be repeated in the
  // other 499.
  EXPECT_EQ(log, std::vector<std::string>{"1 attack:spawn"});  // what sits at time 0
  player.setTimeScale(2.0f);
  // At double speed 32 frames cover the whole second, so the completion falls on frame 500 + 32 =
  // 532.
  frames(32);
  EXPECT_EQ(log.back(), "532 complete attack");
}

TEST_F(SkeletonTest, SkinsAndSetupPose) {
  // No skin was chosen, so the first one in the data is used; a refused name below leaves the
  // current skin in place.
  EXPECT_EQ(player.skin(), "orange");
  EXPECT_TRUE(player.setSkin("black"));
  EXPECT_FALSE(player.setSkin("pink"));
  EXPECT_EQ(player.skin(), "black");

  SkeletonPlayer other;
  other.setData(catSkeleton(), "black");
  EXPECT_EQ(other.skin(), "black");
  EXPECT_TRUE(other.inSetupPose());
  other.play(0, "idle", false);
  other.advance(kDt);
  EXPECT_FALSE(other.inSetupPose());
  // This resets the pose only; the track keeps its animation until clearTrack empties it.
  other.setToSetupPose();
  EXPECT_TRUE(other.inSetupPose());
  EXPECT_EQ(other.currentAnimation(), "idle");

  other.clearTrack();
  EXPECT_EQ(other.currentAnimation(), "");
}

TEST(SkeletonData, BadAssetsAreReportedNotThrown) {
  // Each text is well-formed JSON, so parse does not throw and the refusal has to come from
  // skeletonFromJson. The rows cover a wrong top-level type, missing or mistyped members, a
  // negative duration and a repeated animation name.
  const char* cases[] = {
      R"([])",
      R"({"skins": ["a"]})",
      R"({"animations": [{"duration": 1}]})",
      R"({"animations": [{"name": "a"}]})",
      R"({"animations": [{"name": "a", "duration": -1}]})",
      R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e"}]}]})",
      R"({"animations": [{"name": "a", "duration": 1, "events": {"e": "soon"}}]})",
      R"({"animations": [{"name": "a", "duration": 1, "events": 5}]})",
      R"({"animations": {"a": 0.5}})",
      R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
      R"({"skins": [3], "animations": []})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(skeletonFromJson(nlohmann::json::parse(text), &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(SkeletonData, ShortFormKeysAnimationsAndEventsByName) {
  // In the short form the keys serve as names. The JSON object hands out its keys alphabetically,
  // buwei before start, so only sorting by time puts start first.
  const auto data = skeletonFromJson(nlohmann::json::parse(R"({"animations": {
      "chui": {"duration": 0.8, "events": {"buwei": 0.4, "start": 0}},
      "fei": {"duration": 0.6, "loop": true}}})"));
  ASSERT_TRUE(data);
  const SkeletonAnimation* chui = data->findAnimation("chui");
  ASSERT_NE(chui, nullptr);
  EXPECT_EQ(chui->duration, 0.8f);
  ASSERT_EQ(chui->events.size(), 2u);
  EXPECT_EQ(chui->events[0].name, "start");  // sorted by time
  EXPECT_EQ(chui->events[1].time, 0.4f);
  ASSERT_NE(data->findAnimation("fei"), nullptr);
  EXPECT_TRUE(data->findAnimation("fei")->loop);
  EXPECT_FALSE(chui->loop);
}

TEST(SkeletonData, DefaultSkinAndEventsPastTheEndMoveToTheEnd) {
  const auto data = skeletonFromJson(nlohmann::json::parse(R"({"animations": [{"name": "a", "duration": 0.5,
                                                 "events": [{"name": "late", "time": 3}]}]})"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->skins, std::vector<std::string>{"default"});
  // An event at 3 s could not be reached in a one-shot of 0.5 s; moved to 0.5, it falls due at the
  // end.
  EXPECT_EQ(data->animations[0].events[0].time, 0.5f);
}

}  // namespace
}  // namespace motion
