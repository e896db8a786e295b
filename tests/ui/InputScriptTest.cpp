/*
 * Parses small input scripts from text and checks the timed events and the error messages that
 * come out, then hands such events out through ScriptPlayer as time passes. A script line can turn
 * into several events: a tap is a press and a release, a drag adds a run of moves between them.
 * Bad lines end up in errors and don't stop the parse.
 */
#include "platform/ui/InputScript.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScript, ReadsTapsPointerStepsAndKeys) {
  const InputScript script = InputScript::parse(
      "# a comment line\n"
      "at 2.5 key escape\n"
      "\n"
      "at 1.5 tap 450 800   # trailing comment\n"
      "at 0 down 1 2\n"
      "at 0.1 move 3 4\n"
      "at 0.2 up 5 6\n"
      "at 3 shot title-1.png\n");
  EXPECT_TRUE(script.errors.empty());
  // The lines above are out of order on purpose: events come out sorted by time. The two halves of
  // the tap share 1.5, so sorting must also keep the press ahead of the release.
  const std::vector<ScriptEvent> expected = {
      {0, Kind::PointerDown, 1, 2, {}},       {0.1, Kind::PointerMove, 3, 4, {}},   {0.2, Kind::PointerUp, 5, 6, {}},
      {1.5, Kind::PointerDown, 450, 800, {}}, {1.5, Kind::PointerUp, 450, 800, {}}, {2.5, Kind::Key, 0, 0, "escape"},
      {3, Kind::Screenshot, 0, 0, "title-1.png"},
  };
  EXPECT_EQ(script.events, expected);
}

TEST(InputScript, DragMovesEveryFrameFromStartToEnd) {
  const InputScript script = InputScript::parse("at 1 drag 100 200 160 200 0.05\n");
  ASSERT_TRUE(script.errors.empty());
  ASSERT_EQ(script.events.size(), 5u);  // down, 3 moves (0.05 s at 60 steps a second), up
  EXPECT_EQ(script.events.front(), (ScriptEvent{1, Kind::PointerDown, 100, 200, {}}));
  EXPECT_EQ(script.events[1].kind, Kind::PointerMove);
  // The first move is already one step along: 60 pixels in 3 steps is 20 each, giving 120, 140 and
  // 160. The last move thus reaches the end point before the release.
  EXPECT_FLOAT_EQ(script.events[1].x, 120);
  EXPECT_EQ(script.events[3].x, 160);
  EXPECT_EQ(script.events.back(), (ScriptEvent{1.05, Kind::PointerUp, 160, 200, {}}));
  for (std::size_t i = 1; i < script.events.size(); ++i) EXPECT_LE(script.events[i - 1].time, script.events[i].time);
}

TEST(InputScript, ReportsEachBadLineAndKeepsTheGoodOnes) {
  const std::string bad[] = {
      "tap 1 2",                 // no time
      "at -1 tap 1 2",           // negative time
      "at soon tap 1 2",         // not a number
      "at 1e999 tap 1 2",        // infinite
      "at 1",                    // no command
      "at 1 tap 1",              // missing y
      "at 1 tap 1 2x",           // not a number
      "at 1 tap 1 2 3",          // extra word
      "at 1 drag 1 2 3 4",       // missing time
      "at 1 drag 1 2 3 4 9999",  // far too long
      "at 1 key",                // no key
      "at 1 jump 1 2",           // unknown
      "at 1 shot",               // no file name
      "at 1 shot ../x.png",      // a path
      "at 1 shot /tmp/x.png",    // a path
      "at 1 shot .png",          // no name
      "at 1 shot title.bmp",     // not a PNG
  };
  std::string text = "at 0 tap 5 5\n";
  for (const std::string& line : bad) text += line + "\n";
  const InputScript script = InputScript::parse(text);
  ASSERT_EQ(script.errors.size(), std::size(bad));
  for (std::size_t i = 0; i < std::size(bad); ++i)
    EXPECT_EQ(script.errors[i].rfind("line " + std::to_string(i + 2) + ": ", 0), 0u) << script.errors[i];
  // Just the press and release of the good tap: a rejected line leaves no partial events.
  EXPECT_EQ(script.events.size(), 2u);
}

TEST(InputScript, MissingFileIsAnError) {
  const InputScript script = InputScript::load("/no/such/script.txt");
  EXPECT_TRUE(script.events.empty());
  ASSERT_EQ(script.errors.size(), 1u);
}

TEST(ScriptPlayer, HandsOutEventsOnceAsTimePasses) {
  ScriptPlayer player(InputScript::parse("at 0.5 tap 1 1\nat 1.0 key escape\n").events);
  EXPECT_TRUE(player.take(0.4).empty());
  // An event is due as soon as the time equals its own.
  EXPECT_EQ(player.take(0.5).size(), 2u);
  EXPECT_TRUE(player.take(0.9).empty());
  EXPECT_FALSE(player.finished());
  // A jump far past the event's time still delivers it.
  EXPECT_EQ(player.take(5).size(), 1u);
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(player.take(6).empty());
}

}  // namespace
}  // namespace ui
