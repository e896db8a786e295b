/*
 * Checks how clips are read from JSON and how a player then runs them by name. A library keeps the
 * good clips and collects messages on the bad ones; clips found in it are handed to a player under
 * a name of the caller's choice. Starting a clip applies its first sample at once, and advance()
 * applies further ones until the length is reached. Recorded samples and counters make these steps
 * visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/motion/ClipPlayer.h"

namespace motion {
namespace {

// Two good clips and two bad ones: a negative length, and a channel that is an object where a list
// of keys belongs. In a key the time comes first, then the value.
const char* kLibrary = R"({"clips": [
  {"name": "element_clear", "length": 0.5,
   "scale": [[0, 1], [0.2, 1.3], [0.5, 0]], "alpha": [[0, 1], [0.5, 0]]},
  {"name": "shouji", "length": 0.25, "x": [[0, 0, 40, 40], [0.25, 10, 40, 40]]},
  {"name": "broken", "length": -1},
  {"name": "no_channel", "length": 1, "alpha": {"keys": 5}}
]})";

TEST(Clip, LibraryLoadsGoodClipsAndReportsBadOnes) {
  std::string errors;
  const ClipLibrary library = ClipLibrary::fromJson(nlohmann::json::parse(kLibrary), &errors);
  EXPECT_EQ(library.size(), 2u);
  ASSERT_NE(library.find("element_clear"), nullptr);
  EXPECT_EQ(library.find("broken"), nullptr);
  EXPECT_NE(errors.find("broken"), std::string::npos);
  EXPECT_NE(errors.find("no_channel"), std::string::npos);

  std::string none;
  // A root that is not an object gives an empty library and a message, not an exception.
  EXPECT_EQ(ClipLibrary::fromJson(nlohmann::json::parse("[1, 2]"), &none).size(), 0u);
  EXPECT_FALSE(none.empty());
}

TEST(Clip, LibraryShortFormKeysClipsByNameWithALengthOrAClip) {
  std::string errors;
  const ClipLibrary library = ClipLibrary::fromJson(
      nlohmann::json::parse(R"({"clips": {"element_fall": 0.2, "pop": {"length": 0.4, "scale": [[0, 0], [0.4, 1]]},
                                          "odd": [1], "negative": -0.1}})"),
      &errors);
  EXPECT_EQ(library.size(), 2u);
  ASSERT_NE(library.find("element_fall"), nullptr);
  // A bare number is the length of a clip without channels; an object is a whole clip that takes
  // its name from the key.
  EXPECT_EQ(library.find("element_fall")->length, 0.2f);
  EXPECT_FALSE(library.find("element_fall")->scale.has_value());
  ASSERT_NE(library.find("pop"), nullptr);
  EXPECT_EQ(library.find("pop")->name, "pop");
  EXPECT_TRUE(library.find("pop")->scale.has_value());
  EXPECT_NE(errors.find("odd"), std::string::npos);
  EXPECT_NE(errors.find("negative"), std::string::npos);
}

TEST(Clip, PlayerPlaysOnceAndLandsOnTheClipsEndValues) {
  const ClipLibrary library = ClipLibrary::fromJson(nlohmann::json::parse(kLibrary));
  ClipPlayer player;
  player.addClip(*library.find("element_clear"), "element_clear");
  player.addClip(*library.find("shouji"), "hit");
  EXPECT_FLOAT_EQ(player.length("element_clear"), 0.5f);
  EXPECT_FLOAT_EQ(player.length("hit"), 0.25f);
  EXPECT_EQ(player.length("shouji"), 0.0f);  // added under another name

  std::vector<ClipSample> samples;
  player.setApply([&](const ClipSample& s) { samples.push_back(s); });
  EXPECT_FALSE(player.play("missing"));
  ASSERT_TRUE(player.play("element_clear"));
  // 0.5 s takes 32 steps of 1/64 s, a fraction that adds up without rounding error. The limit of
  // 40 ends the loop even if the clip never does.
  for (int i = 0; i < 40 && player.isPlaying(); ++i) player.advance(1.0 / 64.0);
  EXPECT_FALSE(player.isPlaying());
  ASSERT_EQ(samples.size(), 33u);  // the start, then 32 steps of 1/64 s
  EXPECT_EQ(samples.front().scale, 1.0f);
  EXPECT_EQ(samples.back().scale, 0.0f);
  EXPECT_EQ(samples.back().alpha, 0.0f);
  // A channel the clip lacks stays empty in the sample, which tells it apart from a value of 0.
  EXPECT_FALSE(samples.back().x.has_value());

  samples.clear();
  player.play("hit");
  // Far beyond the 0.25 s length: the step is held to the end and gives one sample with the last
  // key's x, 10, after the start sample.
  player.advance(10.0);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples.back().x, 10.0f);
  EXPECT_FALSE(samples.back().scale.has_value());
}

TEST(Clip, TimedPlayStartsLikePlayAndGivesTheLength) {
  const ClipLibrary library = ClipLibrary::fromJson(nlohmann::json::parse(kLibrary));
  ClipPlayer player;
  player.addClip(*library.find("element_clear"), "element_clear");
  int applied = 0;
  player.setApply([&](const ClipSample&) { ++applied; });

  EXPECT_FALSE(player.playTimed("missing").has_value());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(applied, 0);

  player.advance(0.1);  // nothing playing: no sample
  const std::optional<float> length = player.playTimed("element_clear");
  ASSERT_TRUE(length.has_value());
  EXPECT_FLOAT_EQ(*length, 0.5f);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.playingName(), "element_clear");
  EXPECT_EQ(player.time(), 0.0);
  // A count of 1 also shows that the idle advance above applied nothing.
  EXPECT_EQ(applied, 1);  // the start sample, as play() gives it
}

TEST(Clip, PlayerFindsReplacesAndPlaysEveryClipHoweverManyItHolds) {
  // A player keeps its first clips in place and the rest beside: each added clip, early or late, is found by
  // its name, replaced in place (also while it plays) and named while playing.
  const ClipLibrary library = ClipLibrary::fromJson(
      nlohmann::json::parse(R"({"clips": {"a": 0.1, "b": 0.2, "c": 0.3, "d": 0.4, "e": 0.5, "long": 2}})"));
  // "long" is left out, since it serves only as the replacement below.
  const std::vector<std::string> names{"a", "b", "c", "d", "e"};
  ClipPlayer player;
  for (const std::string& name : names) player.addClip(*library.find(name), name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_TRUE(player.hasClip(names[i]));
    // The lengths follow the index: "c" at 2 gives 0.1 * 3 = 0.3.
    EXPECT_FLOAT_EQ(player.length(names[i]), 0.1f * static_cast<float>(i + 1));
    const std::optional<float> length = player.playTimed(names[i]);
    ASSERT_TRUE(length.has_value());
    EXPECT_FLOAT_EQ(*length, 0.1f * static_cast<float>(i + 1));
    EXPECT_EQ(player.playingName(), names[i]);
    // Replaced while it plays: the playing clip becomes the new one, and its name stays.
    player.addClip(*library.find("long"), names[i]);
    EXPECT_FLOAT_EQ(player.length(names[i]), 2.0f);
    // 1 s is past every old length, at most 0.5, so still playing means the new length of 2
    // already counts. The next step brings the time to 2.5 and ends it.
    player.advance(1.0);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.playingName(), names[i]);
    player.advance(1.5);
    EXPECT_FALSE(player.isPlaying());
  }
  EXPECT_FALSE(player.hasClip("f"));
  EXPECT_FALSE(player.play("f"));

  // Added and started at once: a new name and a replaced one play as addClip then playTimed would.
  int woken = 0;
  // Set only here, so the starts in the loop above are not counted.
  player.setOnWake([&] { ++woken; });
  for (const char* name : {"f", "b"}) {
    SCOPED_TRACE(name);
    // "f" is new, while "b" holds the 2 s clip by now, so a length of 0.3 proves that it was
    // replaced.
    const std::optional<float> length = player.addAndPlay(std::make_shared<const ClipData>(*library.find("c")), name);
    ASSERT_TRUE(length.has_value());
    EXPECT_FLOAT_EQ(*length, 0.3f);
    EXPECT_EQ(player.playingName(), name);
    EXPECT_FLOAT_EQ(player.length(name), 0.3f);
    const std::optional<float> again = player.playTimed(name);
    ASSERT_TRUE(again.has_value());
    EXPECT_FLOAT_EQ(*again, 0.3f);
  }
  // Two names, each started by addAndPlay and again by playTimed: a restart wakes even while the
  // clip is playing.
  EXPECT_EQ(woken, 4);
  // A null clip is refused before anything changes: no name is added and "b" remains the playing
  // clip.
  EXPECT_FALSE(player.addAndPlay(nullptr, "g").has_value());
  EXPECT_FALSE(player.hasClip("g"));
  EXPECT_EQ(player.playingName(), "b");
}

}  // namespace
}  // namespace motion
