// gridControll: turning an occupant into a special and changing what it is.
#include "board/GameControll.h"
#include "board/cells/components/jellyControll.h"
#include "board/cells/gridControll.h"
#include "platform/engine/World.h"

void gridControll::changeToSkill(SKILL_TYPE skillType, float dtime, bool flg, bool playShowFlag) {
  GameControll* board = GameControll::instance();
  if (!data_ || (board && board->isStop)) return;
  // Without mofan nothing is converted: the piece leaves the board and its count, gives back its
  // unit and is destroyed.
  if (!mofan) {
    if (board) {
      board->forgetOccupant(data_);
      board->model().updateBoardCount(data_->m_Id, -1);
    }
    checkElementCount();
    engine::destroy(object());
    return;
  }
  changSkillEliTime = dtime;
  playShow = playShowFlag;
  changToSkillAndClearn = flg;
  data_->sKILL = skillType;
  recycleMofan();
  if (board) board->rekeyOccupant(*data_, std::to_string(data_->m_Id), skillType);
  // Set again so that the special type holds whatever rekeyOccupant leaves in the data.
  data_->sKILL = skillType;
  checkElementCount();
}

// Recycles the old visual before the data takes its new key, and the new element starts without a
// special.
void gridControll::reSetGridInfo(const std::string& keyId) {
  GameControll* board = GameControll::instance();
  if (!data_ || !board) return;
  recycleMofan();
  board->rekeyOccupant(*data_, keyId, SKILL_NORMAL);
}

// The key "0" asks for a random element, from the drop list or, without a board, from ID1 to ID6.
// The resolved key is stored even when there is no jelly component to show it.
void gridControll::setTempKey(const std::string& keyValue) {
  std::string key = keyValue;
  if (key == "0") {
    GameControll* board = GameControll::instance();
    key = std::to_string(board ? board::pickDropId(board->dropList, GameControll::boardRandom())
                               : GameControll::boardRandom().Range(ID1, ID6 + 1));
  }
  jellyTempKey = key;
  if (jellyControll* jelly = _jellycontroll()) jelly->createTempObj(key);
}
