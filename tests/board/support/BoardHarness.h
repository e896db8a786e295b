#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/GameControll.h"
#include "board/model/BoardGeometry.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/EventTrace.h"
#include "tests/board/support/HudDouble.h"
#include "tests/board/support/ScreensDouble.h"
#include "tests/board/support/SdkDouble.h"

namespace boardtest {

// A headless game scene around the board for tests: the scheduler, the board with its layers, the HUD,
// screens, SDK and audio doubles, the real preference store kept in memory (a play leaves nothing behind), a
// fixed frame step and a seeded random source. It plays the shipped
// assets unless the test serves its own (ScopedAssets) before making it.
//
//   BoardHarness game(7);
//   game.board->StartLevel(1);
//   game.swap({3, 4}, {3, 5});
//   game.runUntilQuiet();
//   EXPECT_EQ(game.trace.matching("score"), ...);
//
// Only one may live at a time: the board's counters, the dispatcher and the engine are process-wide.
class BoardHarness {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit BoardHarness(std::uint64_t seed = 1);
  ~BoardHarness();
  BoardHarness(const BoardHarness&) = delete;
  BoardHarness& operator=(const BoardHarness&) = delete;

  // Runs frames of kFrame seconds; a level reward's pop-up asked for in a frame closes before the next one.
  void step(int frames = 1);
  // A press on one cell and a drag onto the other, as the touch layer sends them, then the release.
  void swap(board::Cell from, board::Cell to);
  // The board is quiet: all four counters are 0 and no level delay or board tween is pending.
  bool quiet() const;
  // Steps until the board stays quiet across a whole frame; the frames it took, or nothing when maxFrames ran
  // out. A board already at rest takes one frame.
  std::optional<int> runUntilQuiet(int maxFrames = 3600);
  // Steps until the condition holds (checked before each frame); false when maxFrames ran out.
  template <class Condition>
  bool runUntil(Condition condition, int maxFrames = 3600) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (condition()) return true;
      step();
    }
    return condition();
  }

  // The board as text (tiles, then each layer's element ids with their specials).
  std::string dump() const;

  EventTrace trace;
  ScreensDouble screens{trace};
  SdkDouble sdk{trace};
  AudioRecorder audio{trace};
  HudDouble* hud = nullptr;
  GameControll* board = nullptr;
  std::vector<engine::SceneObject*> layers;

 private:
  LogCapture log_;
};

}  // namespace boardtest
