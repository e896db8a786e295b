#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/cells/LegacyClip.h"
#include "board/cells/OccupantState.h"
#include "board/cells/PathMove.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/Motion.h"

class useItemSpine;
class catWindow;
class ufo;
class feedingbottle;
class colorJuiceBox;
class jellyControll;
class conjoinedBody;

// The scene component of one occupant of one board cell on one layer. Its data is shared with the board's
// entry for the cell; it asks GameControll for its neighbours and never holds the board.
class gridControll final : public engine::Component {
 public:
  // Takes the occupant's data and names the object after its cell: namePrefix (at most its first 17
  // characters), then "-(x, y)". Called once, on a new view: the view and its occupant name each other for
  // the view's life, so viewOf(data)->info() is data itself.
  void bind(std::shared_ptr<OccupantState> data, std::string_view namePrefix);
  OccupantState& info() const { return *data_; }
  const std::shared_ptr<OccupantState>& data() const { return data_; }

  // Renames the object: its first 17 characters, then "-(x, y)".
  void renameForCell();
  // Drawing order among its siblings: x + y * 9, plus 81 for stones.
  void reSetGridIndex();

  // One unit of the board's clearing counter, taken once and given back once.
  void setElementCount();
  void checkElementCount();
  void checkMoveingCount();

  // Queries that read the occupant's row, its flags and the other occupants of its cell.
  bool isNormal() const { return data_ && data_->isNormal(); }
  bool isCanDrop() const { return data_ && data_->isCanDrop(); }
  bool isIdBaseGrid() const { return data_ && data_->isIdBaseGrid(); }
  bool isBaseGrid() const { return data_ && data_->isBaseGrid(); }
  bool IsCheckCenter() const { return data_ && data_->IsCheckCenter(); }
  bool isCanAutoElimate() const { return data_ && data_->isCanAutoElimate(); }
  bool CheckCanClick() const;
  bool CheckTopStopElimate() const;
  bool isCanCheckElimate() const;
  bool isMEADOW() const;
  int getGridBlood() const { return data_ ? data_->mBlood : -1; }
  bool isDoggMian() const { return data_ && data_->isMainDogg; }

  // Plays the removal sound for the hit points left (skipped once after setPlaySound(false)).
  void DoRemoveSound();
  void setPlaySound(bool play) { isPlaysound = play; }
  bool getPlaySound() const { return isPlaysound; }

  // Falls: straight to a cell, or along a list of cells ending on the last. A move is refused while the
  // occupant moves or clears, and an empty list with the log line "移动数组为0 无法移动". The occupant's cell
  // becomes the target at once; it holds one unit of the moving counter until it arrives.
  void doMoveToPosition(board::Cell cell, float dtime = 0);
  void doMoveByList(const std::vector<board::Cell>& cells);
  bool isMoving() const { return data_ && data_->isMoveing; }

  // ---- Damage and clearing (gridControll_clear.cpp) ----
  // The board's way to clear an occupant: the timing set by setClearnTime, then clearnSelfObj.
  void setClearnTime(float playAniT, float removeT);
  void clearnSelfObj(int elimateType, float playAniTime, float removeDataTime);
  void clearnSelfObjNew(int elimateType);
  void doClearn();
  // One hit.
  void HitBlood(bool isPanxiao);
  void doRemoveWithNoAni(int etype, bool flg);
  // A cover on top took the hit for this centre piece.
  bool DoTopObstacleElimate(bool isPangxiao);
  // Side and bottom hits caused by this occupant's clear.
  void checkAdjacentElimate();
  void DoElimateAround();
  void DoElimateDown();
  void skillPanxiao();
  // A side hit from a cleared neighbour of element id.
  void ElimateByAround(int id);
  void doRemoveAniAndOhter(bool clearData);
  void removeData();
  void checkColloect();
  void ResetCellModel();
  void updateClearnState(bool flg);
  void resetBloodGrid(int tempBlood);
  // Makes the pending special on this cell, and gathering into it.
  void toCreateSkill();
  void playSynthesisAni();
  // The destruction effect of some elements, from the effect pools at the occupant.
  void ShowDestoryEffect();

  // Damage of bodies over several cells (gridControll_damage.cpp). A hit on any cell of a 2 by 2 body goes
  // to its main cell (the top-left one, found LEFT, UP or LEFT_UP of a part).
  void deductionBlood();
  void deductionByDogg();
  void deductionStoneBlood();
  void deductionRemoveData();
  void deDuctionColorJuiceBoxBlood(int Mid, int tempType);
  void doJuiceHitBlood(int Mid);
  void removeColorAroundListOne(int mid);
  void doRemovePOPSICLE();
  // Hits tempGrid when it is element elimateID and this occupant's clear kind reaches it.
  void elimateSpacerStrip(gridControll* tempGrid, int elimateID);
  static constexpr float kDestroyEffectSeconds = 1.0f;

  // Accessors of the clear state.
  void setSkill(SKILL_TYPE s, bool flg);
  void setsynthesisSkill(bool v, board::Cell pos) {
    synthesisSkill = v;
    synthesisPos = pos;
  }
  void setDonotTriggerSkill(bool v) { triggerSkill = v; }
  void setGridElimateBySkillPos(board::Cell pos) { triggerSkillPos = pos; }
  void SetCleanType(int type) { eliType = type; }
  void setWillBeClearn(bool v) {
    if (data_) data_->willBeClearn = v;
  }
  bool GetWillBeClearn() const { return data_ && data_->willBeClearn; }
  void setGridClearnState(bool v) {
    if (!data_) return;
    data_->willBeClearn = v;
    data_->isClearning = v;
  }
  void setArroundElimate(bool v) { arroundElimate = v; }
  bool arroundHadElimate() const { return arroundElimate; }

  int eliType = ELIMATE_NORMAL;
  float _playAniTime = 0;
  float _removeDataTime = 0;
  bool triggerSkill = true;
  board::Cell triggerSkillPos{0, 0};
  bool synthesisSkill = false;
  board::Cell synthesisPos{-1, -1};
  bool arroundElimate = false;
  bool isplayShouji = false;
  bool isSkillElimate = false;
  std::vector<int> currentClearnColorList;

 private:
  // Plays a legacy clip on the visual and returns its length (the authored length without a visual).
  float playClip(std::string_view clip);
  // The pooled burst an ordinary piece leaves where it was cleared; returns its length.
  float playRemovalBurst();
  // The main cell of the 2 by 2 body this cell belongs to (with hit points; normal when asked).
  gridControll* findBodyMain(bool needsNormal) const;
  // Whether this occupant's clear kind reaches the cell, measured from the trigger cell.
  bool spacerStripHits(board::Cell cell) const;

 public:
  // ---- end clearing ----

  // ---- Specials and visuals (gridControll_skill.cpp, gridControll_visual.cpp) ----
  // Turns the occupant in place into a special of its own colour (skipped while the board is stopped); with
  // flg it clears itself dtime seconds later, which fires the special. Without a visual it leaves the board.
  void changeToSkill(SKILL_TYPE skillType, float dtime, bool flg, bool playShow);
  // Makes the occupant the element of keyId in place (census and visual follow).
  void reSetGridInfo(const std::string& keyId);
  // The key shown inside a jelly; "0" stands for a random colour of the board.
  void setTempKey(const std::string& keyValue);
  const std::string& getJellyTempKey() const { return jellyTempKey; }

  // Shows the visual of that name from the board's visual pool (the old one goes back); with doAfterId the
  // view side of the occupant's registrations runs too. Nothing without a row or a name.
  void createObjByName(const std::string& objName, bool doAfterId);
  // Gives the visual back to the pool; the occupant then shows nothing.
  void recycleMofan();
  engine::SceneObject* visual() const { return mofan.get(); }
  const std::string& getCreateObjName() const;
  // Turns the visual by the direction parameter: 0 180 degrees, 1 90, 2 0, 3 -90.
  void setRotation();
  // The river bend's skin, then "zuo" looping.
  void initRiverSpine();
  // Sand, frosting and mangosteen: hit or removal state, or idle, once; callback at its end.
  void playSpineDownOrRemove(GridspineType gtype, std::function<void()> callback);
  void setMofang(bool flg);
  // The landing bounce.
  void playDropAni();
  // The pulse of a newly made special.
  void playPropAni();
  // The mouse hole's light, then callAction; nothing without the light's component.
  void playUfoAnimation(std::function<void()> callAction);

  bool IsMoveLastTime() const { return isMoveLastTime; }
  bool isPlaySkillShow() const { return isShowAni; }
  bool getPlayShow() const { return playShow; }

  // The element components of the current visual, or nothing.
  useItemSpine* _baseGridSpine() const;
  catWindow* _catwindow() const;
  ufo* _ufo() const;
  feedingbottle* _feedingbottle() const;
  colorJuiceBox* _colorJuiceBox() const;
  jellyControll* _jellycontroll() const;
  conjoinedBody* _conjoinedBody() const;
  // ---- end specials ----

  // ---- Queries, accessors and the spawner's wait list (gridControll_queries.cpp) ----
  // As isCanCheckElimate, without the visited test.
  bool isCanGetToElimate() const;
  // A side clear affects it.
  bool CheckCanCleanByAround() const;
  // No cover on it, and its row clears it when it is uncovered.
  bool isCanTriggerAutoElimate() const;
  // The cell has a BUTTOM occupant.
  bool checkHadTopGrid() const;
  // A popsicle with nothing left on the BUTTOM layer of its cell.
  bool isPopsicleCanElimate() const;

  bool getCheckState() const { return data_ && data_->isChecked; }
  void setCheckState(bool v) {
    if (data_) data_->isChecked = v;
  }
  SKILL_TYPE getSkillType() const { return data_ ? data_->sKILL : SKILL_NORMAL; }
  SKILL_TYPE getSelfSkillType() const { return data_ ? data_->selfSkill : SKILL_NORMAL; }
  bool getIsMoving() const { return isMoving(); }
  void setIsMoving(bool v) {
    if (data_) data_->isMoveing = v;
  }
  bool getGuide() const { return isGuide; }
  void setGuide(bool v) { isGuide = v; }
  int getMofangDeriction() const { return data_ ? data_->gridDerction : 0; }
  // The direction parameter when idType is this occupant's element, else -1.
  int getGridDirction(int idType) const { return data_ && data_->m_Id == idType ? data_->gridDerction : -1; }
  int getJellyCreateID() const { return jellyCreateID; }
  const std::string& getConfigParames() const { return comfigParams; }
  bool getIsrandomCreate() const { return data_ && data_->iscreateRandom; }
  bool getPanxiaoForTianxiao() const { return tianxiaoPanbian; }
  void setPanxiaoForTianxiao(bool v) { tianxiaoPanbian = v; }
  int getDropId() const { return data_ ? data_->DropId : 1; }
  int getPOPSICLEType() const { return data_ ? data_->POPSICLEType : 0; }
  static std::vector<int> getPanxiaoDirection() { return {GRID_UP, GRID_RIGHT, GRID_DOWN, GRID_LEFT}; }
  // Sets the cell only (the board entries are the caller's).
  void setPos(board::Cell pos) {
    if (data_) data_->m_pos = pos;
  }
  // With exactly one number: applies it as the element parameter and returns the visual for the new hit points
  // when the row's typeExt is 1, else ""; any other count returns "".
  std::string reloveConfigData(int mId, const std::string& parmas);
  // The visual of the first strMore entry whose hit-point part is key; "" when none.
  static std::string GetObjNameByKey(const std::string& key, const std::string& strMore);

  // The spawner's switch and its list of keys waiting to drop.
  void setCreateMouth(bool flg) { createMouthEnable = flg; }
  bool checkCreateMouthIsEnable() const { return createMouthEnable; }
  void updateStepMountNum(const std::string& value) { waitCMList.push_back(value); }
  // The first waiting key, or "-2" when none waits.
  std::string getwaitList() const { return waitCMList.empty() ? "-2" : waitCMList.front(); }
  void deductionWaitList() {
    if (!waitCMList.empty()) waitCMList.erase(waitCMList.begin());
  }
  bool isCantains(const std::string& value) const;
  // ---- end queries ----

  // Destruction gives back any counter unit still held and clears the board entry that still names it.
  void onDestroy() override;

 private:
  engine::Routine moveAlong(PathMove move);

  std::shared_ptr<OccupantState> data_;
  bool isPlaysound = true;
  engine::RoutineId moveRoutine_{};
  std::vector<engine::Vec3> pathSpare_;  // the path storage of the last finished fall

  // Specials and visuals.
  void afterInitGrid();
  engine::Routine fireAfter(float seconds);
  template <class T>
  T* visualComponent() const;

  engine::Handle<engine::SceneObject> mofan;
  std::string mofanName_;              // the pool name the visual was taken under
  board::LegacyClipSlot ownClips_;     // the clip player of this object (its fall)
  board::LegacyClipSlot visualClips_;  // the clip player of the visual (its bounce and clear clips)
  bool isShowAni = false;
  bool changToSkillAndClearn = false;
  float changSkillEliTime = 0;
  bool playShow = true;
  bool isMoveLastTime = false;
  std::string jellyTempKey;
  motion::TweenHandle SeqPropAni, SeqPropAniLoop;

  // Queries and accessors.
  bool isGuide = false;
  int jellyCreateID = -1;
  std::string comfigParams;
  bool tianxiaoPanbian = true;
  bool createMouthEnable = true;
  std::vector<std::string> waitCMList;
};

// The scene component showing an occupant (only a gridControll binds itself as one), or none.
inline gridControll* viewOf(const OccupantState* data) {
  return data ? static_cast<gridControll*>(data->view.get()) : nullptr;
}
inline gridControll* viewOf(const std::shared_ptr<OccupantState>& data) {
  return viewOf(data.get());
}
