/*
 * Works out where pieces go through portals and along rivers, reading the board and its registries
 * and returning moves as pairs of cells. The two ends of a portal share a group number, which
 * finds the partner in PortalInDic or PortalOutDic; a missing partner gives no move. portalFeed
 * wraps the entrance test for gravity, while portalMove decides the transfer from either end.
 */
#include "board/rules/PortalRiver.h"

#include <algorithm>

namespace board {

namespace {

bool isPortal(const OccupantState& o) {
  return o.m_Id == ID_TRANSFERGATE || o.m_Id == ID_TRANSFERGATE2;
}

std::optional<Cell> lookup(const std::map<int, Cell>& dictionary, int group) {
  auto it = dictionary.find(group);
  if (it == dictionary.end()) return std::nullopt;
  return it->second;
}

}  // namespace

bool checkPortaInCanDropByOutPoint(const BoardModel& model, int group) {
  std::optional<Cell> entrance = lookup(model.registries.PortalInDic, group);
  if (!entrance) return false;
  const OccupantState* centre = model.getMapGridData(*entrance, GRID_CENTER);
  // A piece on the entrance decides alone; the fill-up search runs only for an empty centre.
  if (centre) return centre->isCanDrop();
  return loopFillUpCanDrop(model, *entrance);
}

PortalFeed portalFeed() {
  return [](const BoardModel& model, Cell exit) {
    const OccupantState* portal = model.getMapGridData(exit, GRID_ALTOP);
    return portal && checkPortaInCanDropByOutPoint(model, portal->gridGroupId);
  };
}

std::optional<PortalMove> portalMove(const BoardModel& model, const OccupantState& portal) {
  if (!isPortal(portal)) return std::nullopt;
  const int group = portal.gridGroupId;
  std::optional<Cell> entrance = lookup(model.registries.PortalInDic, group);
  std::optional<Cell> exit = lookup(model.registries.PortalOutDic, group);
  // Seen from the entrance, the source is the portal's own cell and the exit comes from the
  // registry; from the exit it is the other way round.
  if (portal.m_ngongneng == 1) {
    // The piece on this entrance.
    const OccupantState* piece = model.getMapGridData(portal.m_pos, GRID_CENTER);
    if (!piece || !piece->isCanDrop() || !exit || !checkIsCanSupplement(model, *exit)) return std::nullopt;
    return PortalMove{portal.m_pos, *exit};
  }
  if (portal.m_ngongneng == 2) {
    if (!entrance || !checkIsCanSupplement(model, portal.m_pos)) return std::nullopt;
    const OccupantState* piece = model.getMapGridData(*entrance, GRID_CENTER);
    if (!piece || !piece->isCanDrop()) return std::nullopt;
    return PortalMove{*entrance, portal.m_pos};
  }
  return std::nullopt;
}

std::vector<std::pair<Cell, Cell>> riverMoves(const BoardRegistries& registries) {
  std::vector<std::pair<Cell, Cell>> moves;
  // Groups in the order they first appeared on the board; any group missing from that order comes after.
  std::vector<int> groups = registries.riverGroupOrder;
  for (const auto& entry : registries.DicRiver)
    if (std::find(groups.begin(), groups.end(), entry.first) == groups.end()) groups.push_back(entry.first);
  for (int group : groups) {
    auto it = registries.DicRiver.find(group);
    // An empty chain must be skipped, because size() - 1 below would wrap round to a huge unsigned
    // index.
    if (it == registries.DicRiver.end() || it->second.empty()) continue;
    const std::vector<RiverCell>& chain = it->second;
    // A chain A, B, C gives C to B, B to A, then A to C. C reaches B before B has moved on, so B's
    // old contents are still needed at that point.
    for (std::size_t i = chain.size() - 1; i >= 1; --i) moves.emplace_back(chain[i].pos, chain[i - 1].pos);
    moves.emplace_back(chain.front().pos, chain.back().pos);
  }
  return moves;
}

}  // namespace board
