#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/BoardTestSupport.h"

// A headless game scene for the falling tests, on a catalogue of its own (crates and barrels fall but never
// match, so refills and spawns stay predictable). Boards are drawn with the legend of BoardDrawing.h.
// Ice (20) lies on the layer under the pieces; rivers (27) take their parameters from the extra texts.
// Any cell text may be given instead through the extra map.
namespace boardtest {

inline constexpr int kCrate = 30;
inline constexpr int kBarrel = 32;
inline constexpr int kNet = 31;

class GravityBoard : public ::testing::Test {
 protected:
  GravityBoard();
  ~GravityBoard() override;

  // Builds the board; the top refill draws from topDrops.
  void draw(const std::vector<std::string>& rows, const std::map<std::pair<int, int>, std::string>& extra = {},
            const std::string& topDrops = "30:1");

  // One frame as the board's loop runs it: gravity unless a shift or blast runs, the match check of landed
  // pieces when nothing moves, the self-clear check, then the engine's frame.
  void frame();
  // Frames until the board is quiet (every counter 0 after a gravity pass); the frames taken, or limit.
  int settle(int limit = 900);

  // The centre layer as rows in the drawing's characters ('.' for an empty tile).
  std::vector<std::string> centres() const;
  int idAt(board::Cell cell) const;
  gridControll* pieceAt(board::Cell cell) const { return board->getMapGridData(cell, GRID_CENTER); }
  // Takes a centre piece off the board the way a clear does: the entry empty, the object destroyed.
  void removePiece(board::Cell cell);
  // Centre entries, and objects on the centre layer (read after a frame, when destroys are done): equal
  // unless a piece was lost from the board while its object stayed.
  int centreEntries() const;
  int centreObjects() const;
  // Every centre entry has its object, standing on its cell and named after it.
  void expectViewsOnTheirCells() const;

  ScopedAssets assets;
  std::vector<engine::SceneObject*> layers;
  GameControll* board = nullptr;
  levelBean level;
  int width = 0, height = 0;
};

}  // namespace boardtest
