/*
 * Turns cell texts into occupants and enters them in the model's counts and registries. Text goes
 * through ParseGird to place, which parses, stores, counts, registers and then tells the hooks;
 * rekey takes a similar path for a piece that changes its element without leaving its cell. Tiles
 * take two steps: createCheckerboard only marks a cell, and createLightGrid later turns the marks
 * into tiles. Frames come after that, because they depend on which cells have tiles. CreateTerrain
 * repeats the tile and frame steps when a terrain piece extends the board.
 */
#include "board/model/BoardBuilder.h"

#include <algorithm>

#include "board/BoardLog.h"
#include "board/data/MapValue.h"
#include "board/data/TextSplit.h"
#include "board/model/FrameRules.h"

namespace board {

BoardExtent BoardBuilder::initBylevelId(const std::string& mapData) {
  model_.reset();
  MapCells cells = parseMapValue(mapData);
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      const MapCell& cell = cells[x][y];
      if (cell.getsTile()) createCheckerboard({x, y});
      ParseGird(x, y, cell.text, SKILL_NORMAL);
    }
  }
  createLightGrid(true);
  createLightGrid(false);
  // Runs once every cell is filled: randomColourFor saw only the cells placed before its own,
  // column by column from the top, so a piece placed later can still complete a match.
  noElimateInstart();

  // Starts inside out, so that the first marked cell sets all four sides: a lone cell (4, 2) gives
  // top = bottom = 2 and left = right = 4.
  BoardExtent extent{kMapRows, -1, kMapColumns, -1};
  for (Cell cell : model_.gridDiIsNotNullList) {
    extent.top = std::min(extent.top, cell.y);
    extent.bottom = std::max(extent.bottom, cell.y);
    extent.left = std::min(extent.left, cell.x);
    extent.right = std::max(extent.right, cell.x);
  }
  // Without marked cells the inside-out start would give a width of -1 - 9 + 1 = -9; the default
  // extent gives 0.
  if (model_.gridDiIsNotNullList.empty()) extent = BoardExtent{};
  createGridFrame();
  sortRiverList();
  if (hooks_ && hooks_->tilesChanged) hooks_->tilesChanged();
  return extent;
}

void BoardBuilder::ParseGird(int x, int y, const std::string& cellText, SKILL_TYPE createType) {
  // A text without a separator passes isCenter as true, so a lone "-1" empties the centre; as one
  // key of a list, "-1" changes nothing.
  if (cellText.find('_') == std::string::npos) {
    CreateGirdByStr(x, y, cellText, true, createType);
    return;
  }
  for (const std::string& key : splitText(cellText, '_')) CreateGirdByStr(x, y, key, false, createType);
}

OccupantState* BoardBuilder::CreateGirdByStr(int x, int y, const std::string& key, bool isCenter,
                                             SKILL_TYPE createType) {
  return place({x, y}, key, parseCellKey(key), isCenter, createType);
}

OccupantState* BoardBuilder::CreateGirdById(int x, int y, int id, bool isCenter, SKILL_TYPE createType) {
  CellKey parsed;
  parsed.id = id;
  return place({x, y}, std::to_string(id), parsed, isCenter, createType);
}

OccupantState* BoardBuilder::place(Cell cell, const std::string& key, const CellKey& parsed, bool isCenter,
                                   SKILL_TYPE createType) {
  if (key == "-1") {
    if (isCenter) dropped(model_.setMapGridData(nullptr, cell, GRID_CENTER));
    return nullptr;
  }
  // Key "0" never replaces a centre occupant that is already there.
  if (key == "0" && model_.getMapGridData(cell, GRID_CENTER)) return nullptr;
  auto occupant = std::make_shared<OccupantState>();
  if (!parseOccupantKey(*occupant, key, parsed, cell, createType, [this](Cell c) { return randomColourFor(c); })) {
    logError("elimateGridInfo is null " + key);
    return nullptr;
  }
  // Tested before the count is raised, so a refused element leaves the census as it was.
  if (occupant->gridLayer < 0 || occupant->gridLayer >= kGridLayerCount) {
    logError("element " + std::to_string(occupant->m_Id) + " names no board layer");
    return nullptr;
  }
  if (key != "-2" && key != "-3") model_.updateBoardCount(occupant->m_Id, 1);
  int layer = occupant->gridLayer;
  OccupantState* placed = occupant.get();
  std::shared_ptr<OccupantState> shared = occupant;
  // The store sets m_pos, which afterInitGrid copies into the registries, so it has to come first.
  // The occupant it replaces goes to the removed hook.
  dropped(model_.setMapGridData(std::move(occupant), cell, layer));
  if (key != "-2" && key != "-3") afterInitGrid(*placed);
  if (hooks_ && hooks_->placed) hooks_->placed(shared);
  return placed;
}

void BoardBuilder::afterInitGrid(OccupantState& o) {
  BoardRegistries& r = model_.registries;
  switch (o.m_Id) {
    case ID_RAINBOOM:
      o.isCreateSkill = false;
      o.sKILL = SKILL_RAINBOW;
      break;
    case ID_RIVER:
    case ID_RIVERBOAT:
      // The test must precede the push below: indexing DicRiver creates the group, which would
      // then never look new.
      if (!r.DicRiver.count(o.gridGroupId)) r.riverGroupOrder.push_back(o.gridGroupId);
      r.DicRiver[o.gridGroupId].push_back({o.sortId, o.m_pos});
      break;
    case ID_SLIME:
      // rekey calls this function again for a piece already on the board, so the cell may be
      // listed already.
      if (std::find(r.yuniList.begin(), r.yuniList.end(), o.m_pos) == r.yuniList.end()) r.yuniList.push_back(o.m_pos);
      break;
    case ID_CREATEDROP:
      r.createList.push_back(o.m_pos);
      break;
    case ID_TRANSFERGATE:
    case ID_TRANSFERGATE2:
      (o.m_ngongneng == 1 ? r.PortalInDic : r.PortalOutDic).try_emplace(o.gridGroupId, o.m_pos);
      break;
    case ID_BUBBLE:
      r.bubbleList.push_back(o.m_pos);
      break;
    case ID_CAT_WINDOW:
      r.catWindowList.push_back(o.m_pos);
      break;
    case ID_MOUSE_HOLE:
      r.houseList.push_back(o.m_pos);
      break;
    case ID_SLIME_TOP:
      if (std::find(r.yuniTopList.begin(), r.yuniTopList.end(), o.m_pos) == r.yuniTopList.end())
        r.yuniTopList.push_back(o.m_pos);
      break;
    default:
      break;
  }
  if (o.selfSkill == SKILL_VLINE || o.selfSkill == SKILL_HLINE || o.selfSkill == SKILL_BOOM ||
      o.selfSkill == SKILL_FIRE) {
    o.isCreateSkill = false;
    o.sKILL = o.selfSkill;
  }
}

// Tiles of one shade per call: light where x + y is odd, so (0, 1) is light and (0, 0) is not.
// Cells that have a tile are skipped, which lets CreateTerrain call this again over the whole list
// and fill in just the new marks.
void BoardBuilder::createLightGrid(bool isLight) {
  for (Cell cell : model_.gridDiIsNotNullList) {
    if (model_.hasTile(cell)) continue;
    bool odd = (cell.x + cell.y) % 2 != 0;
    if (isLight == odd) model_.setTile(cell, FloorTile{isLight, {}});
  }
}

void BoardBuilder::createGridFrame() {
  auto hasTile = [this](Cell c) { return model_.hasTile(c); };
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      FloorTile* tile = model_.tileAt({x, y});
      if (!tile) continue;
      // Cleared before the new bits are set, since a tile added next door can end the need for a
      // frame piece set earlier.
      tile->frames.reset();
      for (const FrameCall& call : frameCallsFor({x, y}, hasTile)) {
        int index = frameListIndex(call.direction, call.isOutSide, call.isLine);
        if (index >= 0) tile->frames.set(static_cast<std::size_t>(index));
      }
    }
  }
}

// The second draw differs from the first but is not tested against the neighbours again, so it may
// line up too; during the build, noElimateInstart looks for such cases.
int BoardBuilder::randomColourFor(Cell cell) {
  int id = pickDropId(dropList_, random_);
  if (!model_.checkGridIsSameBy(cell, id)) return id;
  // Bounded: a table that names only this colour falls back to any colour 1..6, which may repeat.
  for (int tries = 0; tries < 32; ++tries) {
    int other = pickDropIdExcept(dropList_, id, random_);
    if (other != id) return other;
  }
  return id;
}

void BoardBuilder::reSetGridInfo(OccupantState& occupant, int keyId) {
  rekey(occupant, std::to_string(keyId), SKILL_NORMAL);
}

// Parses into a separate occupant first, so a key that fails leaves the piece and the census
// untouched. On success the result is moved into the same object, and pointers to the piece stay
// valid.
bool BoardBuilder::rekey(OccupantState& occupant, const std::string& key, SKILL_TYPE createType) {
  OccupantState fresh;
  if (!parseOccupantKey(fresh, key, occupant.m_pos, createType, [this](Cell c) { return randomColourFor(c); })) {
    logError("elimateGridInfo is null " + key);
    return false;
  }
  // Must happen before the move below, which overwrites the old id.
  model_.updateBoardCount(occupant.m_Id, -1);
  // The occupant stays the same piece in play: its cell, layer and busy state carry over.
  fresh.gridLayer = occupant.gridLayer;
  fresh.willBeClearn = occupant.willBeClearn;
  fresh.isClearning = occupant.isClearning;
  fresh.isMoveing = occupant.isMoveing;
  fresh.isChecked = occupant.isChecked;
  fresh.fellUnlanded = occupant.fellUnlanded;
  fresh.elementCount = occupant.elementCount;
  fresh.moveingCount = occupant.moveingCount;
  fresh.view = occupant.view;
  occupant = std::move(fresh);
  // The catalogue row changed without a store, so the model has to clear its fall notes and
  // recount self-clearing centres here.
  model_.touch(occupant.m_pos);
  model_.updateBoardCount(occupant.m_Id, 1);
  afterInitGrid(occupant);
  if (hooks_ && hooks_->rekeyed) hooks_->rekeyed(occupant);
  return true;
}

void BoardBuilder::noElimateInstart() {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      const OccupantState* centre = model_.getMapGridData({x, y}, GRID_CENTER);
      // Only pieces whose colour was drawn at random are replaced; a piece the map names outright
      // stays even if it matches.
      if (!centre || !centre->row || !centre->row->isCanElimate || !centre->iscreateRandom) continue;
      elimateRandomCount = 0;
      canEliamateList.clear();
      checkAfteRandom({x, y});
    }
  }
}

// Recolours the piece until it no longer matches, for at most 11 rounds (the counter runs from 0
// to 10). The bound is needed because every colour may match; the last one drawn then stays. Each
// round notes the current colour as tried: with entries 1, 2, 3 and a matching 2, the next pick is
// 1 or 3.
void BoardBuilder::checkAfteRandom(Cell cell) {
  while (elimateRandomCount <= 10) {
    ++elimateRandomCount;
    OccupantState* centre = model_.getMapGridData(cell, GRID_CENTER);
    if (!centre || !model_.checkGridIsSameBy(cell, centre->m_Id)) return;
    canEliamateList.push_back(centre->m_Id);
    std::vector<int> candidates;
    for (const dropPercent& entry : dropList_.entries) {
      if (std::find(canEliamateList.begin(), canEliamateList.end(), entry.g_id) == canEliamateList.end())
        candidates.push_back(entry.g_id);
    }
    // Untried entries are picked with equal chance, ignoring their weights; the weighted draw is
    // used once all have been tried.
    int id = candidates.empty()
                 ? pickDropId(dropList_, random_)
                 : candidates[static_cast<std::size_t>(random_.Range(0, static_cast<int>(candidates.size())))];
    reSetGridInfo(*centre, id);
  }
}

void BoardBuilder::CreateTerrain(Cell cell) {
  OccupantState* terrain = model_.getMapGridData(cell, GRID_ALTOP);
  if (!model_.getMapGridData(cell, GRID_TOP) && terrain && terrain->m_Id == Id_EXTENDED_TERRAIN &&
      (terrain->m_nType == 1 || terrain->m_nType == 2)) {
    int type = terrain->m_nType;
    Cell target{cell.x, type == 1 ? cell.y + 1 : cell.y - 1};
    // Type 1 at (4, 5) aims at (4, 6), type 2 at (4, 4). The piece moves only if that cell is on
    // the board and has no tile yet.
    if (!isPosCrossBorder(target) && !model_.hasTile(target)) {
      createCheckerboard(target);
      // Taken out and stored again as a shared pointer, which keeps the piece alive between the
      // two stores. It stays on the board, so the removed hook is not called for this step.
      std::shared_ptr<OccupantState> moving = model_.setMapGridData(nullptr, cell, GRID_ALTOP);
      model_.setMapGridData(std::move(moving), target, GRID_ALTOP);
      if (OccupantState* old = model_.getMapGridData(target, GRID_CENTER)) {
        if (old->m_Id > 0) model_.updateBoardCount(old->m_Id, -1);
        dropped(model_.setMapGridData(nullptr, target, GRID_CENTER));
      }
      afterCreateTerrain(target, type == 2 ? 2 : 1);
    }
  }
  // Gives the target, so far only marked, its tile. The frames of the whole board follow, as the
  // neighbours' edges change too.
  createLightGrid(true);
  createLightGrid(false);
  createGridFrame();
  if (hooks_ && hooks_->tilesChanged) hooks_->tilesChanged();
}

// Looks one cell further in the direction of travel. A piece that moved down to row 8 has row 9
// next, off the board, so it is removed; with an untiled cell ahead it stays for another
// CreateTerrain call.
void BoardBuilder::afterCreateTerrain(Cell cell, int direction) {
  Cell next{cell.x, direction == 2 ? cell.y - 1 : cell.y + 1};
  // The piece's work is done: it goes, and so does its board entry, so nothing reads a stale occupant.
  if (isPosCrossBorder(next) || model_.hasTile(next)) dropped(model_.setMapGridData(nullptr, cell, GRID_ALTOP));
}

// River cells are registered in the order they are placed, not by sort id. Cells with equal ids
// keep that order.
void BoardBuilder::sortRiverList() {
  for (auto& [group, cells] : model_.registries.DicRiver)
    std::stable_sort(cells.begin(), cells.end(),
                     [](const RiverCell& a, const RiverCell& b) { return a.sortValue < b.sortValue; });
}

}  // namespace board
