/*
 * Collects the pieces that a line, blast or rainbow special takes, reading the board without
 * changing it. Each area function walks its cells and keeps those that pass one shared test for a
 * normal centre piece. The lists hold raw pointers and keep no piece alive, so use them before the
 * board drops its occupants.
 */
#include "board/rules/SpecialArea.h"

#include <algorithm>
#include <cstdlib>

namespace board {

namespace {

OccupantState* normalPiece(const BoardModel& model, Cell cell) {
  OccupantState* piece = model.getMapGridData(cell, GRID_CENTER);
  return piece && piece->isNormal() ? piece : nullptr;
}

}  // namespace

AreaList columnArea(const BoardModel& model, Cell pos) {
  AreaList list;
  // Only x has to be on the board; pos.y serves just to measure distance.
  if (pos.x < 0 || pos.x >= BoardModel::kColumns) return list;
  for (int y = 0; y < BoardModel::kRows; ++y)
    if (OccupantState* piece = normalPiece(model, {pos.x, y})) list.push_back({piece, std::abs(y - pos.y)});
  return list;
}

AreaList rowArea(const BoardModel& model, Cell pos) {
  AreaList list;
  if (pos.y < 0 || pos.y >= BoardModel::kRows) return list;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    if (OccupantState* piece = normalPiece(model, {x, pos.y})) list.push_back({piece, std::abs(x - pos.x)});
  return list;
}

// Walks the bounding square and drops its corners: range 1 covers 5 cells, range 2 covers 13. A
// negative range gives an empty list.
AreaList blastArea(const BoardModel& model, Cell pos, int range) {
  AreaList list;
  for (int x = pos.x - range; x <= pos.x + range; ++x)
    for (int y = pos.y - range; y <= pos.y + range; ++y) {
      if (std::abs(x - pos.x) + std::abs(y - pos.y) > range) continue;
      if (OccupantState* piece = normalPiece(model, {x, y})) list.push_back({piece, 0});
    }
  return list;
}

// Blast and colour lists carry distance 0 throughout, so the result differs from 0 only for line
// areas.
int farthestDistance(const AreaList& list) {
  int farthest = 0;
  for (const AreaPiece& entry : list) farthest = std::max(farthest, entry.distance);
  return farthest;
}

int pickRainbowColour(const BoardModel& model, BoardRandom& random) {
  std::vector<int> colours;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      const OccupantState* piece = model.getMapGridData({x, y}, GRID_CENTER);
      // Each colour is listed once, so a colour with one piece is as likely to be drawn as one
      // with twenty.
      if (piece && piece->isIdBaseGrid() && std::find(colours.begin(), colours.end(), piece->m_Id) == colours.end())
        colours.push_back(piece->m_Id);
    }
  // Returns before drawing, so a board without base colours leaves the random sequence where it
  // was.
  if (colours.empty()) return -1;
  return colours[static_cast<std::size_t>(random.Range(0, static_cast<int>(colours.size())))];
}

AreaList colourArea(const BoardModel& model, int elementId) {
  AreaList list;
  // Takes the -1 of pickRainbowColour, so its result can be passed on unchecked.
  if (elementId < 0) return list;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      OccupantState* piece = normalPiece(model, {x, y});
      if (piece && piece->m_Id == elementId) list.push_back({piece, 0});
    }
  return list;
}

}  // namespace board
