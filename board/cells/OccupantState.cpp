/*
 * Fills an occupant's data from its map key and works out the name of its visual. The parser finds
 * the table row first, since layer, names and the meaning of the parameter all depend on it, and
 * then reads the parameter according to the piece's id. InitExtenValue stores a plain parameter in
 * the field that the row's typeExt selects, and getobjName turns the resulting mBlood into a name.
 * A key without a row makes the parse fail.
 */
#include "board/cells/OccupantState.h"

#include "board/BoardLog.h"
#include "board/data/MapValue.h"
#include "board/data/TextSplit.h"

// Both fields restart at -1, so a row of another type leaves no blood value behind.
void OccupantState::InitExtenValue(int value) {
  mBlood = -1;
  mAroundType = -1;
  if (!row) return;
  switch (row->typeExt) {
    case 1:
      // Frosting counts from zero in the key: a value of 0 gives a blood of 1.
      mBlood = m_Id == ID_FROSTING ? value + 1 : value;
      mNeedAct = true;
      break;
    case 2:
      aroundTypeList = {value};
      break;
    case 4:
      gridGroupId = value;
      break;
    case 5:
      gridDerction = value;
      break;
    default:
      break;
  }
}

std::string OccupantState::getobjName() const {
  if (!row) return {};
  // mBlood counts from 1. With the entries "a,b" and "c,d", a blood of 2 reads the second and
  // returns "d"; an entry without exactly two parts falls back to the row's name.
  if (mBlood > 0 && static_cast<std::size_t>(mBlood) <= strMoreList.size()) {
    std::vector<std::string> parts = board::splitText(strMoreList[mBlood - 1], ',');
    if (parts.size() == 2) return parts[1];
  }
  return row->objName;
}

namespace board {

bool parseOccupantKey(OccupantState& occupant, const std::string& key, Cell cell, SKILL_TYPE createType,
                      const RandomColourSource& randomColour) {
  return parseOccupantKey(occupant, key, parseCellKey(key), cell, createType, randomColour);
}

bool parseOccupantKey(OccupantState& occupant, const std::string& key, const CellKey& parsed, Cell cell,
                      SKILL_TYPE createType, const RandomColourSource& randomColour) {
  occupant.m_pos = cell;
  occupant.keyValue = key;
  // These two keys get only id, row and layer; skill and goal name are left as they were.
  if (key == "-2" || key == "-3") {
    occupant.m_Id = parsed.id;
    occupant.row = elimateGridInfo::GetInfoById(occupant.m_Id);
    if (occupant.row) occupant.gridLayer = occupant.row->layerIndex - 1;
    return occupant.row != nullptr;
  }
  occupant.selfSkill = createType;
  occupant.iscreateRandom = false;
  std::string visual;
  if (parsed.id == 0) {
    occupant.iscreateRandom = true;
    // Without a colour source the piece becomes ID1.
    occupant.m_Id = randomColour ? randomColour(cell) : ID1;
    occupant.row = elimateGridInfo::GetInfoById(occupant.m_Id);
    if (occupant.row) visual = occupant.row->objName;
  } else {
    occupant.m_Id = parsed.id;
    occupant.row = elimateGridInfo::GetInfoById(parsed.id);
    // An id with a row of its own is taken as it stands; only one from 1000 up without a row is
    // decoded into a base row and a skill.
    if (!occupant.row && parsed.id >= 1000) {
      SpecialPiece special = decodeSpecialId(parsed.id);
      occupant.m_Id = special.rowId;
      occupant.row = elimateGridInfo::GetInfoById(special.rowId);
      if (special.isSpecial) occupant.selfSkill = special.skill;
    }
    if (occupant.row) {
      visual = occupant.row->objName;
      switch (occupant.selfSkill) {
        case SKILL_VLINE:
          visual += "_S";
          break;
        case SKILL_HLINE:
          visual += "_H";
          break;
        case SKILL_BOOM:
          visual += "_T";
          break;
        case SKILL_FIRE:
          visual += "_F";
          break;
        default:
          break;
      }
      if (occupant.m_Id == ID_RAINBOOM) occupant.selfSkill = SKILL_RAINBOW;
    }
  }
  if (!occupant.row) {
    logDebug("elimateGridInfo is null " + key);
    return false;
  }
  occupant.gridLayer = occupant.row->layerIndex - 1;
  // Filled before the parameter is read, because getobjName looks up its names here.
  occupant.strMoreList =
      occupant.row->strMore.empty() ? std::vector<std::string>{} : splitText(occupant.row->strMore, ';');

  const bool multiCell = !occupant.row->gridSize.empty();
  // A random piece ignores its parameter. For a body of several cells, having one marks the main
  // cell.
  if (parsed.hasParam && parsed.id != 0) {
    int b = parsed.param;
    switch (occupant.m_Id) {
      case ID_RIVER:
      case ID_RIVERBOAT: {
        RiverParam river = decodeRiverParam(b);
        occupant.gridGroupId = river.group;
        occupant.sortId = river.order;
        occupant.m_nRoadPicType = river.picture;
        visual = occupant.getobjName();
        break;
      }
      case ID_CREATEDROP:
        occupant.DropId = b;
        visual = occupant.getobjName();
        break;
      case ID_TRANSFERGATE:
      case ID_TRANSFERGATE2: {
        PortalParam portal = decodePortalParam(b);
        occupant.gridGroupId = portal.group;
        occupant.gridDerction = portal.direction;
        occupant.m_ngongneng = portal.role;
        visual = occupant.getobjName();
        break;
      }
      case Id_EXTENDED_TERRAIN:
        occupant.m_nType = b;
        if (b == 1) visual = "terrain_down";
        if (b == 2) visual = "terrain_up";
        break;
      default:
        if (multiCell) {
          occupant.isMainDogg = true;
          if (occupant.m_Id == ID_POPSICLE) {
            occupant.POPSICLEType = b;
            occupant.InitExtenValue(b);
            visual = occupant.getobjName();
            // The blood value served only to pick the name, so it is taken back.
            occupant.mBlood = -1;
          }
        } else {
          // Sand uses only the last digit: 23 is read as 3.
          occupant.InitExtenValue(occupant.m_Id == ID_SAND ? b % 10 : b);
          visual = occupant.getobjName();
        }
        break;
    }
  } else if (occupant.m_Id == ID_CAT_WINDOW) {
    occupant.mBlood = 2;
  } else if (multiCell) {
    visual.clear();  // a secondary cell of a body: data only
  }
  // Set after the parameter has been read, so it overrides any value from there.
  if (occupant.m_Id == ID_MANGOSTEAN) occupant.mBlood = 1;
  occupant.goal_objName = visual;
  return true;
}

}  // namespace board
