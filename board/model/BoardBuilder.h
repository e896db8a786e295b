#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardRandom.h"
#include "board/data/DropConfig.h"
#include "board/data/MapValue.h"
#include "board/model/BoardModel.h"

// Builds the board of a level from its map: occupants on their layers, floor tiles in a checkerboard, the
// frames around the tiled area, and start pieces that would already match replaced.
namespace board {

struct BoardExtent {
  int top = 0, bottom = -1, left = 0, right = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// What the owner of the board's scene objects hears of the build: an occupant placed, an occupant dropped from
// the board (replaced, or gone with the terrain), an occupant re-keyed in place, and tiles changed.
struct BuildHooks {
  std::function<void(const std::shared_ptr<OccupantState>&)> placed;
  std::function<void(const std::shared_ptr<OccupantState>&)> removed;
  std::function<void(OccupantState&)> rekeyed;
  std::function<void()> tilesChanged;
};

class BoardBuilder {
 public:
  BoardBuilder(BoardModel& model, const DropTable& dropList, BoardRandom& random)
      : model_(model), dropList_(dropList), random_(random) {}
  // With its hooks from the start (see setHooks).
  BoardBuilder(BoardModel& model, const DropTable& dropList, BoardRandom& random, const BuildHooks& hooks)
      : hooks_(&hooks), model_(model), dropList_(dropList), random_(random) {}

  // The hooks are kept by reference: they outlive the builder (its owner keeps one set for its life).
  void setHooks(const BuildHooks& hooks) { hooks_ = &hooks; }

  // Resets the model and builds the whole board; returns the extent of the tiled cells.
  BoardExtent initBylevelId(const std::string& mapData);

  // Places one cell text: one key as the cell's only key, or each "_"-separated key in turn.
  void ParseGird(int x, int y, const std::string& cellText, SKILL_TYPE createType);
  // Places one key; returns the occupant placed, or nothing.
  OccupantState* CreateGirdByStr(int x, int y, const std::string& key, bool isCenter, SKILL_TYPE createType);
  // The same for the key of an element id alone (std::to_string(id)), without reading the key back.
  OccupantState* CreateGirdById(int x, int y, int id, bool isCenter, SKILL_TYPE createType);

  void createCheckerboard(Cell cell) { model_.gridDiIsNotNullList.push_back(cell); }
  void createLightGrid(bool isLight);
  void createGridFrame();
  void noElimateInstart();

  // Moves the terrain piece of the cell one row (type 1 down, 2 up) and extends the tiled area.
  void CreateTerrain(Cell cell);
  // Orders each river group by its sort ids (stable).
  void sortRiverList();

  // Draw of a random colour for a cell: by the drop weights, drawn again among the other colours when
  // the first would line up with its neighbours.
  int randomColourFor(Cell cell);
  // Re-keys a centre occupant in place (the census follows).
  void reSetGridInfo(OccupantState& occupant, int keyId);
  // Makes the occupant the element of the key, created as createType, in place: it keeps its cell, layer and
  // busy state. A key without catalogue row changes nothing (after the error line).
  bool rekey(OccupantState& occupant, const std::string& key, SKILL_TYPE createType);

 private:
  OccupantState* place(Cell cell, const std::string& key, const CellKey& parsed, bool isCenter, SKILL_TYPE createType);
  void afterInitGrid(OccupantState& occupant);
  void checkAfteRandom(Cell cell);
  void afterCreateTerrain(Cell cell, int direction);

  void dropped(const std::shared_ptr<OccupantState>& occupant) {
    if (occupant && hooks_ && hooks_->removed) hooks_->removed(occupant);
  }

  const BuildHooks* hooks_ = nullptr;
  BoardModel& model_;
  const DropTable& dropList_;
  BoardRandom& random_;
  std::vector<int> canEliamateList;
  int elimateRandomCount = 0;
};

}  // namespace board
