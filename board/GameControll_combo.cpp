// GameControll: two specials swapped onto each other, and a rainbow with any piece.
#include <array>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigSpeed.h"
#include "board/data/ConfigTime.h"
#include "board/rules/ComboArea.h"
#include "board/rules/Score.h"

using board::Cell;

namespace {

bool isLine(SKILL_TYPE kind) {
  return kind == SKILL_VLINE || kind == SKILL_HLINE;
}

// The three cells of a thick line: the centre and its two neighbours across the line.
std::array<Cell, 3> besideCells(Cell centre, bool vertical) {
  // For centre (4, 4) a vertical line gives columns 4, 3 and 5. At the edge of the board a
  // neighbour can lie outside, for example x = -1, so callers check the border before they animate
  // it.
  if (vertical) return {centre, Cell{centre.x - 1, centre.y}, Cell{centre.x + 1, centre.y}};
  return {centre, Cell{centre.x, centre.y - 1}, Cell{centre.x, centre.y + 1}};
}

}  // namespace

// Entry point for two swapped pieces. Their kinds, cells and meadow state are read before anything
// is cleared, because clearing can destroy either piece; pairEffect then picks the case. The
// longer cases gather their pieces now and clear them in a delayed callback.
void GameControll::triggerSkill(gridControll* first, gridControll* second) {
  if (!first || !second) return;
  const SKILL_TYPE a = first->info().sKILL;
  const SKILL_TYPE b = second->info().sKILL;
  const Cell F = first->info().m_pos;
  const Cell S = second->info().m_pos;
  const engine::Vec3 at = worldOf(F);
  // If either piece stands on meadow, the combination lays meadow under every piece it clears.
  const bool createNeadow = first->isMEADOW() || second->isMEADOW();
  engine::Handle<gridControll> firstHandle = first;
  engine::Handle<gridControll> secondHandle = second;

  switch (board::pairEffect(a, b)) {
    case board::PairEffect::None:
      return;

    case board::PairEffect::RainbowWithColour: {
      gridControll* rainbow = a == SKILL_RAINBOW ? first : second;
      gridControll* plain = rainbow == first ? second : first;
      plain->info().willBeClearn = false;  // so that it counts as normal and joins the blast
      // The plain piece goes along as the colour giver: rainBomm takes every piece that shares its
      // m_Id.
      doSkillElimate(rainbow, plain, ELIMATE_NORMAL, true, createNeadow);
      return;
    }

    case board::PairEffect::PlainWithSpecial: {
      gridControll* special = a == SKILL_NORMAL ? second : first;
      gridControll* plain = special == first ? second : first;
      engine::Handle<gridControll> specialHandle = special;
      special->info().willBeClearn = true;
      plain->info().willBeClearn = true;
      // The plain piece gets its own match first, and doNormalElimate lifts its mark again for
      // that. This can destroy the special, hence the handle check before it is fired.
      doNormalElimate(plain);
      if (specialHandle) doSkillElimate(special, plain, ELIMATE_NORMAL, true, createNeadow);
      return;
    }

    case board::PairEffect::LineLine: {
      // Both pieces are unmarked so that the cross can take them, and their own skills are
      // switched off, or each would fire a further line when cleared.
      for (gridControll* piece : {first, second}) {
        piece->info().willBeClearn = false;
        setTriggerSkill(*piece, false);
      }
      // Both calls only gather pieces, without reserving or clearing them. The piece at F lies on
      // both lines and so can be in both lists; its timing is the one set by the second call.
      std::vector<gridControll*> column = vLine(F, F, ELIMATE_VLINE, false, false, false, false);
      std::vector<gridControll*> row = hLine(F, F, ELIMATE_HLINE, false, false, false, false);
      // Meadow is laid before the lines are cleared, because layMeadow reads the cells from the
      // pieces themselves. F and S are passed once, with the column.
      if (createNeadow || listOnMeadow(column) || listOnMeadow(row) || checkCollectHadMeadow()) {
        layMeadow({F, S}, column);
        layMeadow({}, row);
      }
      playhvLineAni(F, true);
      playhvLineAni(F, false);
      clearnList(row, ELIMATE_H_VLINE);
      clearnList(column, ELIMATE_H_VLINE);
      AddScoreByType(Use_Line_Line, at);
      AddScoreByType(Use_Line_Line, at);
      return;
    }

    // Three columns go first and three rows follow 0.7 seconds later, together with the block
    // around F. All pieces are chosen now, so that what falls in between is not hit.
    case board::PairEffect::LineBomb: {
      for (gridControll* piece : {first, second}) {
        showPiece(*piece, false);
        setTriggerSkill(*piece, false);
        piece->info().willBeClearn = false;
      }
      playEffectSound("火箭+炸弹");
      // Columns first: their pieces are reserved, so the rows take only what the columns left.
      std::vector<engine::Handle<gridControll>> columns;
      std::vector<engine::Handle<gridControll>> rows;
      for (Cell c : besideCells(F, true))
        for (gridControll* piece : vLine(c, F, ELIMATE_THREE_VLINE, false, true, false, false))
          columns.emplace_back(piece);
      for (Cell c : besideCells(F, false))
        for (gridControll* piece : hLine(c, F, ELIMATE_THREE_HLINE, false, true, false, false))
          rows.emplace_back(piece);
      // The block is the 3 by 3 square around F, for F = (4, 4) the cells from (3, 3) to (5, 5).
      // It is gathered whether or not the pieces are already in a line; those gone by then drop
      // out in presentOf.
      std::vector<engine::Handle<gridControll>> block;
      for (int x = F.x - 1; x <= F.x + 1; ++x)
        for (int y = F.y - 1; y <= F.y + 1; ++y)
          if (gridControll* piece = getMapGridData({x, y}, GRID_CENTER)) block.emplace_back(piece);

      playPoolEffect("SkillOHSpine", "animation", at);
      // The count stays raised across both delays and is lowered only at the end of the inner one,
      // so the pause between columns and rows still counts as busy.
      GameBoomCount(1);
      delayEndsWithLevel(effectSpeeds().rocketBoomTime, [this, F, S, at, createNeadow, columns, rows, block] {
        std::vector<gridControll*> present = presentOf(columns);
        // Meadow has to come before clearnList, while the pieces still exist to tell their cells.
        if (createNeadow || listOnMeadow(present) || checkCollectHadMeadow()) layMeadow({F, S}, present);
        for (Cell c : besideCells(F, true))
          if (!isPosCrossBorder(c)) playhvLineAni(c, true);
        clearnList(present, ELIMATE_THREE_VLINE);
        AddScoreByType(Use_Line_Boom, at);
        // The rows are looked up again only when this runs, since clearing the columns may have
        // removed some of them.
        delayEndsWithLevel(0.7f, [this, F, at, createNeadow, rows, block] {
          std::vector<gridControll*> rowPieces = presentOf(rows);
          if (createNeadow || listOnMeadow(rowPieces) || checkCollectHadMeadow()) layMeadow({}, rowPieces);
          playEffectSound("单火箭");
          for (Cell c : besideCells(F, false))
            if (!isPosCrossBorder(c)) playhvLineAni(c, false);
          clearnList(rowPieces, ELIMATE_THREE_HLINE);
          clearnList(presentOf(block), ELIMATE_THREE_HLINE);
          AddScoreByType(Use_Line_Boom, at);
          GameBoomCount(-1);
        });
      });
      return;
    }

    // The blast area is reserved at once, the effect plays, and the pieces are cleared after
    // doubleBoomTime. The shake has a delay of its own and does not wait for the clearing.
    case board::PairEffect::BombBomb: {
      AddScoreByType(Use_Boom_Boom, at);
      for (gridControll* piece : {first, second}) {
        showPiece(*piece, false);
        piece->info().willBeClearn = false;
        setTriggerSkill(*piece, false);
      }
      // Both bombs count towards the goals, one at each cell.
      checkSkillCollect(ID_SKIL_LBALL2, F);
      checkSkillCollect(ID_SKIL_LBALL2, S);
      // The double blast reaches one cell further than a single one. The call reserves the pieces,
      // which keeps them on the board until the delayed clearing.
      std::vector<gridControll*> list = boomElimate(F, true, ELIMATE_DOUBLEBOOM, false, true, false);
      // Normal pieces are silenced, as the combination plays its own sound; specials caught in the
      // blast keep theirs.
      for (gridControll* piece : list)
        if (piece->info().sKILL == SKILL_NORMAL) piece->setPlaySound(false);
      playPoolEffect("SkillOOSpine", "Ski11_Combine2", at);
      playEffectSound("炸弹+炸弹");
      GameBoomCount(1);
      std::vector<engine::Handle<gridControll>> handles(list.begin(), list.end());
      delayEndsWithLevel(effectSpeeds().doubleBoomTime, [this, F, S, createNeadow, handles] {
        GameBoomCount(-1);
        std::vector<gridControll*> present = presentOf(handles);
        if (createNeadow || listOnMeadow(present) || checkCollectHadMeadow()) layMeadow({F, S}, present);
        clearnList(present, ELIMATE_DOUBLEBOOM);
      });
      delayEndsWithLevel(effectSpeeds().doubleShakeTime, [this] { shakeCheckBoard(); });
      return;
    }

    case board::PairEffect::TwoRainbows: {
      delayEndsWithLevel(effectSpeeds().doubleRainShakeTime, [this] { shakeCheckBoard(); });
      for (gridControll* piece : {first, second}) {
        showPiece(*piece, false);
        setTriggerSkill(*piece, false);
      }
      playPoolEffect("rainDoubleBoomSpine", "animation", at);
      // With false the pieces are only marked and timed ring by ring; clearing them is left to the
      // callback below.
      std::vector<gridControll*> list = doubleRainboom(F, false);
      GameBoomCount(1);
      playEffectSound("彩球+彩球");
      std::vector<engine::Handle<gridControll>> handles(list.begin(), list.end());
      delayEndsWithLevel(effectSpeeds().doubleRainElimateTime,
                         [this, F, S, createNeadow, handles, firstHandle, secondHandle] {
                           std::vector<gridControll*> present = presentOf(handles);
                           if (createNeadow || listOnMeadow(present) || checkCollectHadMeadow())
                             layMeadow({F, S}, present);
                           // The two rainbows are cleared separately from the list and through
                           // handles, since either may have gone during the delay.
                           for (gridControll* rainbow : presentOf({firstHandle, secondHandle}))
                             rainbow->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
                           clearnList(present, ELIMATE_DOUBLERAINBOOM);
                           GameBoomCount(-1);
                         });
      return;
    }

    case board::PairEffect::RainbowWithSpecial: {
      gridControll* rainbow = a == SKILL_RAINBOW ? first : second;
      gridControll* partner = rainbow == first ? second : first;
      showPiece(*rainbow, false);
      // The partner's kind is spread to the other pieces of its colour, and the partner itself
      // fires as well.
      doRaniBoomAni(rainbow, partner->info().sKILL, partner);
      return;
    }

    case board::PairEffect::FireCarrying: {
      AddScoreByType(Use_Fire, at);
      gridControll* fire = a == SKILL_FIRE ? first : second;
      gridControll* other = fire == first ? second : first;
      const SKILL_TYPE carried = a == SKILL_FIRE && b == SKILL_FIRE ? SKILL_FIRE : other->info().sKILL;
      showPiece(*fire, false);
      // The flight starts from the first piece's cell, whichever of the two is the fire. The goal
      // name is handed over only when the fire is the second piece.
      tianXiaoSkill(F, carried, ELIMATE_NORMAL, first->getPlaySound(), true,
                    fire == second ? second->info().goal_objName : std::string());
      fire->setPlaySound(false);
      // Both skills are switched off before either piece is cleared, so that clearing one cannot
      // set off the other. The pieces are looked up again because the flight may already have
      // removed them.
      for (gridControll* piece : presentOf({firstHandle, secondHandle})) setTriggerSkill(*piece, false);
      for (gridControll* piece : presentOf({firstHandle, secondHandle})) piece->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
      return;
    }
  }
}

// Takes the pieces around the cell ring by ring. With direct they are cleared here and the result
// is empty; otherwise the caller gets the marked pieces and must clear them.
std::vector<gridControll*> GameControll::doubleRainboom(Cell cell, bool direct) {
  const board::RingArea area = board::doubleRainbowArea(model_, cell);
  const float step = effectSpeeds().DoubleRainJiangeTime;
  // The first time grows with distance, the second is shared by all. With a step of 0.1, a
  // farthest ring of 5 and 0.3 for the piece, ring 2 gets 0.2 and 0.8, ring 5 gets 0.5 and 0.8.
  const float remove = step * static_cast<float>(area.farthest) + effectTimes().raniBoom_elementTime;
  std::vector<gridControll*> list;
  for (const board::AreaPiece& entry : area.pieces)
    if (gridControll* piece = pieceOf(entry.piece)) {
      piece->info().willBeClearn = true;
      piece->setClearnTime(step * static_cast<float>(entry.distance), remove);
      list.push_back(piece);
    }
  if (!direct) return list;
  clearnList(list, ELIMATE_DOUBLERAINBOOM);
  return {};
}

// Runs a rainbow joined with a special: rainBoomWithSkill sends out the strokes, and the rainbow
// itself is removed once they have had their time.
void GameControll::doRaniBoomAni(gridControll* rainbow, SKILL_TYPE kind, gridControll* partner) {
  if (!rainbow || kind <= SKILL_NORMAL) return;
  playPoolEffect("rainBoomSpine", "animation", worldOf(rainbow->info().m_pos));
  rainbow->setElementCount();
  rainbow->SetCleanType(ELIMATE_NORMAL);
  const int n = rainBoomWithSkill(rainbow, kind, partner);
  GameBoomCount(1);
  // With five turned pieces n is 6, the partner included. At a step of 0.1 and a creation time of
  // 0.5 the rainbow waits 0.6 + 1.0 = 1.6 seconds.
  const float wait =
      effectSpeeds().rainBoomJiangeTime * static_cast<float>(n) + 2 * effectSpeeds().raniSkillCreateElimateTime;
  engine::Handle<gridControll> handle = rainbow;
  delayEndsWithLevel(wait, [handle] {
    if (gridControll* self = handle.get()) {
      // It goes without firing again.
      setTriggerSkill(*self, false);
      self->setClearnTime(0, effectSpeeds().raniSkillCreateElimateTime);
      self->doClearn();
    }
    GameBoomCount(-1);
  });
}

// Sends a stroke to every piece that rainbowSpecialPieces picks for the partner's m_Id and one to
// the partner. Returns the number of strokes, which the caller turns into a waiting time; with a
// null argument it does nothing and returns 1.
int GameControll::rainBoomWithSkill(gridControll* rainbow, SKILL_TYPE kind, gridControll* partner) {
  if (!rainbow || !partner) return 1;
  const bool createNeadow = rainbow->isMEADOW() || partner->isMEADOW() || checkCollectHadMeadow();
  const std::vector<OccupantState*> pieces = board::rainbowSpecialPieces(model_, partner->info().m_Id);
  std::vector<engine::Handle<gridControll>> turned;
  for (OccupantState* occupant : pieces)
    if (gridControll* piece = pieceOf(occupant)) {
      // Marked now, as the last strokes arrive much later and nothing else should take these
      // pieces in the meantime.
      piece->info().willBeClearn = true;
      turned.emplace_back(piece);
    }
  playEffectSound("soundskill5cake2");

  const float step = effectSpeeds().rainBoomJiangeTime;
  for (std::size_t i = 0; i < turned.size(); ++i) {
    const board::TurnedFire fire = board::rainbowSpecialFire(kind, static_cast<int>(i), step);
    engine::Handle<gridControll> handle = turned[i];
    // Handing rainBoomLianxian a callback also stops it from clearing the target itself, so this
    // function decides what becomes of the piece.
    auto onArrival = [this, handle, kind, fire, createNeadow] {
      gridControll* piece = handle.get();
      if (!piece) return;
      piece->setPlaySound(fire.sound);
      if (createNeadow) createMEADOW(piece->info().m_pos);
      // A piece that can be clicked turns into the special and fires after its delay. Any other
      // cannot carry a skill here and is simply cleared after the same delay.
      if (piece->CheckCanClick()) {
        // For a line partner the direction is drawn anew for each piece, so the turned lines can
        // be a mix of columns and rows.
        const SKILL_TYPE becomes = isLine(kind) ? board::drawLineKind(boardRandom()) : kind;
        piece->changeToSkill(becomes, fire.delay, true, true);
        return;
      }
      GameBoomCount(1);
      delayEndsWithLevel(fire.delay, [handle] {
        if (gridControll* later = handle.get()) later->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
        GameBoomCount(-1);
      });
    };
    // Strokes leave one step apart: at a step of 0.1 the third piece is struck out for at 0.2. The
    // last argument is false because onArrival lays the meadow itself.
    rainBoomLianxian(rainbow, turned[i]->info().m_pos, step * static_cast<float>(i), kRainbowTime, onArrival, false);
  }

  partner->info().willBeClearn = true;
  engine::Handle<gridControll> partnerHandle = partner;
  auto partnerFires = [this, partnerHandle, createNeadow] {
    GameBoomCount(1);
    delayEndsWithLevel(kRainbowTime, [this, partnerHandle, createNeadow] {
      GameBoomCount(-1);
      gridControll* piece = partnerHandle.get();
      // A combination that outlives a restart does not fire on the new board. The partner is of its own
      // colour, so it may have been turned and fired already: it fires once.
      if (!piece || isTarget || piece->info().isClearning || getMapGridData(piece->info().m_pos, GRID_CENTER) != piece)
        return;
      if (createNeadow) createMEADOW(piece->info().m_pos);
      // No colour piece is passed; only a fired rainbow reads it.
      doSkillElimate(piece, nullptr, ELIMATE_NORMAL, true, createNeadow);
    });
  };
  // The partner's stroke leaves after a single step, not behind the whole queue, and the partner
  // fires kRainbowTime after it is struck.
  rainBoomLianxian(rainbow, partner->info().m_pos, step, kRainbowTime, partnerFires, false);
  return 1 + static_cast<int>(turned.size());
}
