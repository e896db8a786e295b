#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardRandom.h"
#include "board/data/DropConfig.h"
#include "board/data/LevelDB.h"
#include "board/data/levelInfo.h"
#include "board/model/BoardBuilder.h"
#include "board/model/BoardModel.h"
#include "board/model/BusyCounters.h"
#include "board/rules/BoosterRules.h"
#include "board/rules/FireTargets.h"
#include "board/rules/GravityCells.h"
#include "board/rules/HintSearch.h"
#include "board/rules/SpecialArea.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/motion/Motion.h"

class gridControll;
class GridImage_Di;
class ConfigTime;
class ConfigSpeed;
namespace engine {
class SceneObject;
}

enum Game_State {
  STATE_LVL = 0,
  STATE_ONMAIN = 1,
  STATE_GUIDE = 2,
  STATE_READY = 3,
  STATE_GAME = 4,
  STATE_PAUSE = 5,
  STATE_FAIL = 6,
  STATE_SUCC = 7,
  STATE_REFRESHGRID = 8,
};

// The board engine and the running level: one per game scene, reached through its static instance. Its work
// is split by topic: GameControll_model.cpp (board entries, neighbours, positions, counters),
// GameControll_build.cpp (building the board and its scene objects), GameControll_level.cpp (level start and
// states), GameControll_life.cpp (engine hooks).
class GameControll : public engine::Component {
 public:
  static engine::Handle<GameControll> m_instance;
  static GameControll* instance() { return m_instance.get(); }

  // Scene references, set by the scene.
  engine::Handle<engine::SceneObject> parentTran;                     // where new occupants are created
  engine::Handle<engine::SceneObject> bgParentTran;                   // parent of the floor tiles
  std::vector<engine::Handle<engine::SceneObject>> gridLayerControl;  // one container per layer

  // The running level.
  const levelBean* _levelBean = nullptr;
  std::optional<levelInfo> _lvlInfo;
  int mPlayLevelId = 0;
  int currentLevelId = 0;
  Game_State m_state = STATE_LVL;
  int moveStep = 0;
  std::vector<LevelGoal> goals;
  int gold = 0;
  bool hadMove = false;
  bool isOver = false;
  bool isStop = false;
  bool isTarget = true;
  board::DropTable dropList;
  bool testBool = false;
  int targetIndex = 0;  // goal counters made on the HUD
  bool isSkillGuide = false;
  float gridBgScale = 0.9f;
  float skillHX = -1;
  std::string levelInput;  // the developer's level-number field

  // Counters (GameControll_model.cpp): the properties read, the setters add a delta.
  static int GameMovingCount() { return BusyCounters::movingCount; }
  static void GameMovingCount(int delta) { BusyCounters::addMoving(delta); }
  static int GameClearningCount() { return BusyCounters::ClearningCount; }
  static void GameClearningCount(int delta) { BusyCounters::addClearning(delta); }
  static int GameBoomCount() { return BusyCounters::boomCount; }
  static void GameBoomCount(int delta) { BusyCounters::addBoom(delta); }
  static int GameCollectTarge() { return BusyCounters::collectTarget; }
  static void GameCollectTarge(int delta) { BusyCounters::addCollect(delta); }
  static bool isDrop() { return BusyCounters::isDrop(); }
  static bool isClearn() { return BusyCounters::isClearn(); }
  static bool isBoom() { return BusyCounters::isBoom(); }
  static bool isCollect() { return BusyCounters::isCollect(); }

  // Board entries (GameControll_model.cpp).
  board::BoardModel& model() { return model_; }
  gridControll* getMapGridData(board::Cell cell, int layer) const;
  gridControll* getArrountGrid(board::Cell cell, int direction, int layer) const;
  GridImage_Di* getGridFrame(board::Cell cell) const;
  void reverSetGrid(board::Cell from, board::Cell to);
  void reverSetGridWithNull(board::Cell from, board::Cell to, int layer);
  static bool isPosCrossBorder(board::Cell cell) { return board::isPosCrossBorder(cell); }
  static board::Cell getArrountPos(board::Cell cell, int direction) { return board::getArrountPos(cell, direction); }
  static engine::Vec3 getPositionByPoint(int x, int y, float z);
  static board::Cell GetGridPosFromPosition(float px, float py) { return board::GetGridPosFromPosition(px, py); }
  // Called by an occupant's component when it goes: its entry, if still its own, becomes empty.
  void forgetOccupant(const std::shared_ptr<OccupantState>& data);

  // Building (GameControll_build.cpp).
  board::BoardExtent initBylevelId(const std::string& mapData);
  void CreateTerrain(board::Cell cell);
  // Makes the occupant the element of the key in place, created as createType; its view shows the new visual.
  void rekeyOccupant(OccupantState& data, const std::string& key, SKILL_TYPE createType);
  // Slides the occupant's object to the cell's position in 0.1 s, holding a moving unit and its chosen mark
  // meanwhile; the board entries stay as they are.
  void domoveOnGrid(gridControll* occupant, board::Cell cell);
  // Scales and centres the board of width x height used cells in its screen frame (MapFrame, between
  // MapFrameTop and MapFrameBottom); the effect layer follows.
  void resetGridParentPosition(int width, int height);
  void resetGridParentSize() {}
  // Scene references of the scaling, set by the scene; without them nothing moves.
  engine::Handle<engine::SceneObject> scaleTran, MapFrame, MapFrameTop, MapFrameBottom;
  engine::Handle<engine::SceneObject> LayerEffect;  // the effect layer root of the screens

  // ---- Level start, replay, next level, revive (GameControll_level.cpp) ----
  // Starts a play level; a level without a list row tries the next ones (boundedly). False when none starts.
  bool StartLevel(int id);
  // Loads level file cid and builds its board; false (after the error line) when it has no record.
  bool redLevel(int cid);
  // The same level file again (no start report, no state change).
  void replayGame();
  void nextGame();
  // Developer jumps: the play level delta away (when above 0), or the one typed in levelInput.
  void startLevelById(int delta);
  void jumpTolevel();
  // Revive: adds a signed number of moves (never below 0) and lets play go on from the board as it is.
  void DoRelife(int step);
  // Developer loss: 0 moves and decided.
  void devGUIOver();
  void ChangeGameState(Game_State state);
  // The main panel and the HUD.
  void HideAllPanel();
  void ShowLevelPanel(bool show);
  void showMain(bool show);
  void ShowGamePanle(bool show);
  void ShowLevel();
  // Hides the effect layer root and its children.
  void clearnUiEfflayer();
  void panelItemMove(bool away);
  // Kept for their callers; they do nothing.
  void setProgress(float) {}
  void playParticeSystem(int, int, const std::string&) {}
  void setGuideGrid(bool) {}
  void setOneGridGuide(board::Cell, bool) {}
  void showNewGuide() {}
  void DoGuide() {}
  // True lets the player play (STATE_GAME); both enable or disable the HUD's buttons.
  void setButtonClick(bool flg);
  // The goal pop-up has closed: hints may run; level 1 starts its tutorial.
  void isShowGUIde();
  void setDebug();
  bool isGameStop() const { return isStop; }
  bool isGameOver() const { return isOver; }
  bool getGameOverState() const { return isOver; }
  int getCurrentStar() const { return gameStar; }
  bool getUserSkill() const { return isUserSkill; }

  // The owner of the scheduler entries and tweens that belong to the running level. It is replaced when a
  // level is loaded, so delays of the old level never reach the new board: give it (not the board's own
  // object) as the owner of board delays.
  engine::SceneObject& levelOwner();
  // Calls fn after `seconds` of game time, unless the level is replaced first (so an effect never reaches
  // the board of the next level). Counted as pending level work until it runs. See board/BoardDelay.h.
  void delayEndsWithLevel(float seconds, std::function<void()> fn);
  // Counts a tween of the level as pending work until it ends (it is killed when the level is replaced).
  void trackLevelTween(motion::TweenHandle tween);
  // Delays of runLevelDelay still to run, or tracked tweens still playing.
  bool hasPendingLevelWork() const;

  // ---- end level ----

  // ---- Frame loop (GameControll_loop.cpp) ----
  void update() override;
  // ---- end loop ----

  // ---- Moves, score, stars, combo banner (GameControll_score.cpp) ----
  // State: the score and its awards, the stars, the combo count of the move and its banner.
  int score = 0;
  std::vector<int> starScoreList;
  int gameStar = 0;
  int comboNum = 0;
  int maxComboNum = 6;
  std::vector<int> extraScoreTimesList;  // per score type, awards made since the last move
  int comboTimes = 0;
  engine::Handle<engine::SceneObject> currComboSpine;  // the combo banner while it shows
  void useMoves();
  int AddScoreByType(int scoreType);
  int AddScoreByType(int scoreType, engine::Vec3 worldPos);
  void AddScore(int delta);
  // The HUD's bar follows the score; the stars follow the bar.
  void updateStarAndProgress();
  void PlayComboSpine(int n, bool mascot);
  void InitComboName() {}  // the banner names are fixed (board/rules/ComboBanner)
  // Told of every award that scored: its type and points.
  std::function<void(int scoreType, int points)> scoreAwarded;
  // ---- end score ----

  // ---- End of level (GameControll_end.cpp) ----
  // State of the win settlement.
  bool isSettlement = false;                                 // the win settlement has begun
  bool isSettlementSecond = false;                           // its specials are all fired
  bool isSettlementSkill = false;                            // it is firing the specials left
  std::vector<engine::Handle<engine::SceneObject>> AllItem;  // the settlement's flights
  engine::Handle<engine::SceneObject> settlementObj;         // owner of the settlement's launch timers
  // One phase of the win settlement per quiet frame.
  void playWinAni();
  void playCompleteAni();
  // Turns the moves left into timed launches onto plain pieces.
  void settlementGame();
  void JumpSettlement();
  void GameOver(bool win);
  bool borderIsClearnComplete() const;
  std::vector<gridControll*> getSkillGridAll(SKILL_TYPE type) const;
  std::vector<gridControll*> getSkillGridGreaterAll(SKILL_TYPE type) const;
  std::vector<board::Cell> getBaseRandomList() const;
  // A flight of a template along a quadratic curve in board-local units; onArrive gets the object.
  engine::SceneObject* createFlyAni(const std::string& templateName, bool onTop, engine::Vec3 start, engine::Vec3 end,
                                    float time, std::function<void(engine::SceneObject&)> onArrive);
  void PlayJieSuanSpine();

  // ---- end end-of-level ----

  // ---- Swap input and exchange (GameControll_swap.cpp) ----
  // State: the picks, developer mode (swaps without matching), the swap tween's seconds.
  bool isDebug = false;
  float gameSpeed = 0.15f;
  engine::Vec3 middlePos;
  // The one touch entry: flg true for the press, false for drag and release; pos in board-local units.
  void setClickGrid(bool flg, engine::Vec2 pos, bool isDoubleClick, bool isMouseUp);
  static void setGridWillBeClearn(const std::vector<gridControll*>& tempList);
  // Checks the two picked pieces and starts the exchange.
  void slideEnd();
  void doExchange();
  // A swap that involves two specials or a rainbow: refused only for a rainbow with a plain non-base element.
  static bool isCanExchange(gridControll* firstG, gridControll* sercondG);
  // The swap tween; with flg false it goes on into the swap back. moveOne: only the first piece moves.
  void doMoveExchange(gridControll* firstGrid, gridControll* sercondGrid, bool flg, bool moveOne);
  void doMoveExchangeFail(gridControll* firstGrid, gridControll* sercondGrid);
  engine::Vec3 getmiddlePos() const { return middlePos; }
  bool CheckTopElimate() const { return false; }
  // A present occupant leaves its cell for the last cell of listPos and walks the path there.
  void DropGird(gridControll* gird, const std::vector<board::Cell>& listPos);
  // The neighbour of (x, y) in direction can be supplied from above, and the cell above it holds an
  // occupant on the centre or top layer that cannot drop.
  bool checkDropLRD(int x, int y, int direct) const;

  engine::Handle<gridControll> firstClick;
  engine::Handle<gridControll> secrondClick;

  // ---- end swap ----

  // ---- Matching and special creation (GameControll_match.cpp) ----
  // Resolves the matches through one piece; true when it cleared anything.
  bool checkElimateByOne(gridControll* grid, bool isDropCheck);
  // Would gControl, moved onto the neighbour cell pos, make a match there?
  bool getMoveToPointListCol(gridControll* gControl, board::Cell pos);
  void reSetGridCheckState();
  // Whether it started the clear.
  bool checkPopClearn(board::Cell tempPos);
  // Hits the obstacles beside a cleared piece.
  void CheckAroundElimate(board::Cell pos, int id);
  void createMEADOW(board::Cell pos);

  // Run lists of a piece's own cell, appended to gridList.
  std::vector<gridControll*> getColSameList(gridControll* gControl, std::vector<gridControll*> gridList = {});
  std::vector<gridControll*> getRowSameList(gridControll* gControl, std::vector<gridControll*> gridList = {});
  std::vector<gridControll*> arrangementList(const std::vector<gridControll*>& list1,
                                             const std::vector<gridControll*>& list2, gridControll* checkPos);
  board::Cell canCreateAircraft(const std::vector<gridControll*>& listCol, const std::vector<gridControll*>& listRow,
                                board::Cell mPos, int elementID);
  // The special a run list makes around pos; SKILL_NORMAL for none. No side effects.
  SKILL_TYPE getCreateSkill(const std::vector<gridControll*>& newList, board::Cell pos);
  // Makes the special of a run list on pos (or, with ischeckPos and an unclickable centre, on a random
  // clickable member); false when the list makes none.
  bool createSkill(const std::vector<gridControll*>& newList, board::Cell pos, bool ischeckPos);
  static void setCreateSkill(const std::vector<gridControll*>& newList, board::Cell pos, SKILL_TYPE skillType,
                             bool checkCanClick);
  static void PlayCreateSkillSound(SKILL_TYPE type);
  bool checkClearnByList(const std::vector<board::Cell>& posList, board::Cell skillPos, bool isDropCheck);
  // Run lists around another cell: skipping visited pieces, or by element id alone (no state test).
  std::vector<gridControll*> getColSameListByPos(gridControll* gControl, board::Cell posTo);
  std::vector<gridControll*> getRowSameListByPos(gridControll* gControl, board::Cell posTo);
  std::vector<gridControll*> getColSameListByPosAndId(int m_id, board::Cell posTo);
  std::vector<gridControll*> getRowSameListByPosAndId(int m_id, board::Cell posTo);
  // Flood fill of equal pieces from gridC (marks them visited); resetGridCheck sets the marks of the cells.
  void getArrountSameGrid(gridControll* gridC, board::Cell pos, std::vector<board::Cell>& vectList);
  void resetGridCheck(const std::vector<board::Cell>& listPos, bool flg);
  bool checkGridIsSameBy(board::Cell pos, int m_id) const { return model_.checkGridIsSameBy(pos, m_id); }
  bool checkHadMeadow(const std::vector<gridControll*>& list) const;
  void createMEADOWByList(const std::vector<gridControll*>& list);
  // World position of a cell's centre.
  engine::Vec3 getWordPositionByPoint(int x, int y, float z) const;
  // Places one cell text on the running board with its scene objects (belongs to building).
  void ParseGird(int x, int y, const std::string& cellText, SKILL_TYPE createType);
  // The HUD's goal tracker: accepts count pieces of element id for a goal (and lowers what it still needs).
  // When unset, the HUD's own tracker decides.
  std::function<bool(int id, int count)> checkCollect;
  // One piece of element id for a goal: through checkCollect when set, else the HUD's tracker.
  bool takeForGoal(int id);
  // ---- end match ----

  // ---- Gravity and refill (GameControll_gravity.cpp) ----
  // One frame of gravity and refill: spawners drop, every resting piece tries one step, landed pieces are
  // checked, and empty top cells are fed from the spawn row above the board.
  void fillDown();
  // Matches through the pieces that stepped since the last check, then through every centre piece.
  void autoCheckelimate();
  // Uncovered popsicles, and pieces that clear themselves on contact.
  void autoCheckeAlbuttomElimate();
  // A piece will still arrive in this cell from above (straight or diagonally).
  bool loopFillUpCanDrop(board::Cell cell) const;
  bool checkIsCanSupplement(board::Cell cell, bool checkPortal) const;
  bool isObstacle(board::Cell cell) const;
  bool fillUpCanDrop(board::Cell cell) const;
  bool filldownUpCanDrop(board::Cell cell) const;
  bool isCanDrop(board::Cell cell, int layer) const;
  bool gridIsPass(board::Cell cell) const;
  bool fliidownForPass(board::Cell cell, std::vector<board::Cell>& path) const;
  bool createMouthDropCheck(board::Cell cell) const;
  // Whether the piece can take a gravity step; with isMove it takes it (a portal moves it either way).
  bool Stepbystepilling(gridControll* piece, bool isMove);
  // Stepbystepilling(piece, true) for the gravity sweep, the common case first: a piece with nowhere to go
  // stays and owes the step's one draw (sidesOwed counts them); a piece that may move first makes the draws
  // owed.
  bool sweepStep(gridControll& piece, int& sidesOwed);
  // The GRID_TOP follower standing at from travels with its piece to to.
  void setGridDoMove(board::Cell from, board::Cell to, float delay);
  // A new piece from the spawn row: cell is (x, -1), the piece lands on (x, 0). Key "0" picks the element.
  void createNewGridByPoint(const std::string& key, board::Cell cell);
  // A new piece of a spawner, coming from the cell above it.
  void createNewGridByDropPoint(const std::string& key, board::Cell cell);
  int createNewGrioByShowMaxId();
  int getCreateGridRandomId();
  int getCreateGridRandomIdByDropId(int DropId);
  // Nothing calls it.
  static std::string getCreateMouthRandomId(int /*id*/) { return "0"; }
  // Pieces that took a gravity step since the last match check.
  std::vector<engine::Handle<gridControll>> dropGridList;

  // ---- end gravity ----

  // ---- Portals and rivers (GameControll_portal_river.cpp) ----
  // Moves the piece through the portal (on GRID_ALTOP of the falling piece's cell); true when one went.
  bool checkPortalDrop(gridControll* portal);
  // The group's entrance will feed its exit.
  bool checkPortaInCanDropByOutPoint(int group) const;
  void sortRiverList();
  // Shifts every river chain one cell along its order (after a counted move).
  void moveRiver();
  // Carries the contents of one river cell to another; the board entries change when the carry ends.
  void reSetGridDataByRiver(board::Cell from, board::Cell to);
  // ---- end portal/river ----

  // ---- Per-move obstacle rules (GameControll_rules.cpp) ----
  // The rules due once after a counted move, when the board has settled, in this order: slime, slime covers,
  // bubbles (mouse holes, rising, new ones), cat windows, rivers.
  void gameLogic();
  void createYuni();
  void createYuniTop();
  // A bubble on a mouse hole ends the level once the hole's arrival animation has played.
  void arrivalsMouseHole();
  void moveBubble();
  void randomBubble();
  // Cat windows not hit during the move heal back to two hit points; every hit mark is cleared.
  void returnCatWindow();
  void setNeedcreateYuni() { isNeedCreateYuni = false; }
  void setNeedCreateYuniTop() { isNeedCreateYuniTop = false; }
  bool isNeedCreateYuni = true;
  bool isNeedCreateYuniTop = true;
  bool isNeddReturnCatWindow = true;
  bool isMoveRiver = true;
  bool bubbleSoar = true;
  // ---- end rules ----

  // ---- Hints (GameControll_hint.cpp) ----
  // State: the hint delays, the timer, and whether a touch was accepted since (every accepted touch resets it).
  float tipTime = 3;
  float tipTimeLoop = 3;
  float tempTipTime = 0;
  bool isOperation = false;
  // The search for a possible swap. With refresAtonce it only answers whether one exists; otherwise it shows
  // the hint of the best list and returns true, or starts the reshuffle and returns false.
  bool clearnTipWithPriority(bool refresAtonce, bool isRandomTip);
  bool clearnTip(bool refresAtonce, bool isRandomTip) { return clearnTipWithPriority(refresAtonce, isRandomTip); }
  // The two pieces wiggle toward each other (one piece pulses) and the HUD's finger points at them.
  void tipAnimation(board::Cell posFrom, board::Cell posTo);
  // Stops the running hint and puts both pieces back on their cells.
  void stopTipGridClearn();
  void resetTipTime();
  void clearnTipText();
  // The idle timer's question whether the settled board has a move left: searched when the board settles and
  // again only after the board changed (the model's revision); reused only across consecutive idle frames
  // (reusable), with the search's side effects (the hint lists emptied, the visited marks cleared) repeated.
  bool settledBoardHasMove(bool reusable);
  board::HintLists tipPosPriority;
  std::vector<GRIDDIRECTION> tipPosDirections;
  engine::Handle<gridControll> tipGridFirst;
  engine::Handle<gridControll> tipGridSecrond;
  motion::TweenHandle tipSequenceFrom;
  motion::TweenHandle tipSequenceTo;
  // ---- end hints ----

  // ---- Reshuffle (GameControll_refresh.cpp) ----
  bool isRefresh = false;  // a reshuffle is running: input is ignored
  // Deals the refreshable pieces anew, builds one sure move and breaks lines that would clear at once; the
  // level is lost when too few pieces can be dealt and no clickable special is left.
  void refreshGrid();
  // The refresh animation of the piece at the cell: shake, then the two refresh clips; it is placed on its
  // cell between them and released at the end. Without playAni it is placed and released at once.
  void reverSetGridAndMove(board::Cell posFrom, bool playAni);
  // A weighted refill colour other than gid.
  int getGridRandomIdNotClude(int gid);
  int loopTimesForRefreshElimate = 0;
  // ---- end reshuffle ----

  // ---- Special effects, combinations, fire flights (GameControll_effects.cpp, _combo.cpp, _fire.cpp) ----
  // Fires the special tempGrid by the kind it was created as; colorGrid is the piece whose colour a rainbow
  // takes (or none). eType and elimatePanbian are accepted and ignored.
  void doSkillElimate(gridControll* tempGrid, gridControll* colorGrid, int eType, bool elimatePanbian,
                      bool createNeadow);
  // Fires two specials swapped onto each other (first: the piece the player dragged).
  void triggerSkill(gridControll* first, gridControll* second);

  // The normal pieces of the column (vLine) or row (hLine) through pos with per-distance clearing times.
  // Directelimination clears them at once (and hLine then returns empty); otherwise the caller clears the list.
  std::vector<gridControll*> vLine(board::Cell pos, board::Cell triggerPos, int cStype, bool Directelimination,
                                   bool needClearnState, bool playAni, bool createNeadow);
  std::vector<gridControll*> hLine(board::Cell pos, board::Cell triggerPos, int cStype, bool Directelimination,
                                   bool needClearnState, bool playAni, bool createNeadow);
  // The diamond of boomRange (one more when isDouble) around pos; empty when cleared at once.
  std::vector<gridControll*> boomElimate(board::Cell pos, bool isDouble, int cStype, bool Directelimination,
                                         bool needClearnState, bool createNeadow);
  // Clears every present occupant of the list with that kind, in list order.
  void clearnList(const std::vector<gridControll*>& newList, int elimateType);
  // One line animation at pos (flg true: vertical); holds the blast counter while it plays.
  void playhvLineAni(board::Cell pos, bool flg);
  // A bomb's blast after its delay.
  void playBoomAni(gridControll* tempGrid, bool isDouble, int cStype, bool createNeadow);
  // A rainbow's colour blast; eGrid gives the colour, or none for a random base colour of the board.
  void rainBomm(gridControll* gridRain, gridControll* eGrid);
  // One lightning stroke to posTo; with a callBack the stroke leaves the target to it instead of clearing it.
  void rainBoomLianxian(gridControll* gridRain, board::Cell posTo, float dtime, float totalTime,
                        std::function<void()> callBack, bool iscreateNeadow);
  void launchRainBowThunder(gridControll* item, gridControll* target);
  void stopRainBowThunder();
  // Resolves the matches of a plain piece at once.
  void doNormalElimate(gridControll* tempGrid);
  // Hands a special's use to the goal bar (74 lines, 75 bombs).
  void checkSkillCollect(int gid, board::Cell pos);
  // Meadow is an open goal of the level.
  bool checkCollectHadMeadow();
  void shakeCheckBoard();
  bool hasSkillGrid(const std::vector<gridControll*>& newList, int type) const;
  bool hasSkillGridGreater(const std::vector<gridControll*>& newList, int type) const;

  // Two rainbows: every normal piece of the board, in rings around cell.
  std::vector<gridControll*> doubleRainboom(board::Cell cell, bool direct);
  // A rainbow turning every piece of the partner's colour into kind; returns 1 + their number.
  int rainBoomWithSkill(gridControll* rainbow, SKILL_TYPE kind, gridControll* partner);
  // The rainbow occupant's part of rainbow + special: it runs rainBoomWithSkill and clears itself afterwards.
  void doRaniBoomAni(gridControll* rainbow, SKILL_TYPE kind, gridControll* partner);

  // The fire routine: one flight (three for two fires) from cell to targets chosen by the level's goals.
  void tianXiaoSkill(board::Cell cell, SKILL_TYPE kind, int eType, bool playSound, bool elimatePanbian,
                     const std::string& sGridName);
  board::TargetMap getTianXiaoTarget() const;
  board::Cell getCollectDownPos(board::Cell cell) const;
  board::Cell getTianxiaoTargetPosByDic(board::TargetMap& map);
  board::Cell getNotNullGridPos();
  void createTianXiaoAni(const std::string& objName, board::Cell start, board::Cell end, std::function<void()> onLand,
                         int colourId);
  static void updateRotateToMovepoint(engine::SceneObject& object, engine::Vec3 from, engine::Vec3 to);
  void playFlyAniBoom(int colourId, board::Cell cell);

  std::vector<engine::Handle<engine::SceneObject>> RainBowThunderList;
  engine::Handle<engine::SceneObject> GameObjectShake;  // carries the board-shake clip

  // ---- end effects ----

  // ---- Boosters (GameControll_items.cpp) ----
  // An armed booster and its kind (a board::ITEM_TYPE); the boosters arm and disarm it.
  bool isUserSkill = false;
  int itemType = 0;
  void setUserSkill(bool armed, int type) {
    isUserSkill = armed;
    itemType = type;
  }
  // Applies the booster to the touched cell and reports the use ("refreshItemState") when it changed the
  // board.
  void userItem(board::Cell cell, int type);
  // The hammer's animation at the cell; callBack runs at the hit, 0.6 s later.
  void playchuiZiAni(board::Cell pos, std::function<void()> callBack);
  // The cross: the row and the column through the cell.
  void useItem2(board::Cell cell);
  void useItem3(board::Cell /*cell*/) {}
  void useItem4(board::Cell cell);
  // Shows the booster's description in the drawer.
  void initPanelItem(int type);
  // ---- end boosters ----

  // Engine hooks (GameControll_life.cpp).
  void awake() override;
  void start() override;
  void onDestroy() override;

  // The board's random draws: the engine's seedable source.
  static board::BoardRandom& boardRandom();

 private:
  // A full gravity pass, landed-piece check or self-clear check that changed and found nothing, with the board (the
  // model's revision) and the busy counters' change count it saw: while both stay equal, nothing pending and no touch
  // since, the same pass would find nothing again, and the frame skips it (the gravity pass still makes its
  // draws, so that the random sequence stays the same).
  struct QuietPass {
    bool valid = false;
    std::uint64_t revision = 0;
    std::uint64_t busyChanges = 0;
    int draws = 0;
    bool holds(const board::BoardModel& model) const {
      return valid && revision == model.revision() && busyChanges == BusyCounters::changes;
    }
  };
  QuietPass quietFill_;
  QuietPass quietCheck_;
  QuietPass quietSelfClear_;
  // Forgets the quiet passes and the settled move answer: a touch or a hint changes occupants' flags without
  // a change of the board.
  void forgetQuietPasses() {
    quietFill_.valid = quietCheck_.valid = quietSelfClear_.valid = false;
    settledMoveKnown_ = false;
  }
  int fillDraws_ = 0;                    // the draws of the gravity steps of the running pass
  std::vector<board::Cell> groupCells_;  // checkElimateByOne's list, kept for the next check
  // The cells of the groups found not to clear since the last clear, within one pass of autoCheckelimate: a
  // failing check changes nothing, so the search from another member of such a group finds the same group,
  // which fails again. Only groups whose pieces stand where their positions say are kept.
  using FailedGroups = std::array<bool, board::BoardModel::kColumns * board::BoardModel::kRows>;
  bool checkGroupOf(gridControll* grid, FailedGroups* failed);
  // Per cell, kept as the model's fall note (BoardModel::fallNote, cleared by every change the fall depends on),
  // whether the piece standing there has nowhere to fall (board::isHeldInPlace, with a centre that can drop and
  // nothing above it). A cell with an occupant above its centre whose row follows the piece gets no note.
  // A free piece also gets a stuck note when its step found nowhere to go after its one side draw, from cells
  // whose answer a change of the cell, of the three below it or of the two beside it would renew (stuckForNow):
  // until then the same step finds nowhere again and makes the same one draw. kNoteStuck (one of
  // BoardModel::kBesideBits) is for a step that read no further; kNoteStuckBelowColumn (one of
  // kColumnBesideBits) for one whose empty side was refused for what its column above can drop into it. Such a
  // note also sets kNoteStuckSides (one of kBesideBits only): once a change in a column beside has cleared
  // kNoteStuckBelowColumn, it tells that every other cell the step read is the same, so asking stuckForNow
  // again (what those columns can drop now) tells whether the step would still find nowhere.
  static constexpr std::uint8_t kNoteHeld = 1;
  static constexpr std::uint8_t kNoteFree = 2;
  static constexpr std::uint8_t kNoteStuck = 0x10;
  static constexpr std::uint8_t kNoteStuckSides = 0x20;
  static constexpr std::uint8_t kNoteStuckBelowColumn = 0x40;
  static_assert((kNoteStuckSides & board::BoardModel::kBesideBits) == kNoteStuckSides &&
                (kNoteStuckSides & board::BoardModel::kColumnBesideBits) == 0);
  static_assert((kNoteStuck & board::BoardModel::kBesideBits) == kNoteStuck &&
                (kNoteStuck & board::BoardModel::kColumnBesideBits) == 0);
  static_assert((kNoteStuckBelowColumn & board::BoardModel::kColumnBesideBits) == kNoteStuckBelowColumn);
  // The stuck note for the failed step of the free piece at the cell, or 0 when that step read more than a
  // stuck note covers.
  std::uint8_t stuckForNow(board::Cell cell) const;
  // The fall note of a free piece found stuck so (stuckForNow's answer, nonzero).
  static constexpr std::uint8_t stuckNote(std::uint8_t stuck) {
    return kNoteFree | stuck | (stuck == kNoteStuckBelowColumn ? kNoteStuckSides : 0);
  }
  // The same for the free piece at the cell before its step: nonzero only when the step would find nowhere to
  // go after its one side draw (it reads what stuckForNow leaves to the step having failed).
  std::uint8_t stuckBeforeStep(board::Cell cell) const;
  std::vector<engine::Handle<gridControll>> landedSpare_;  // fillDown's list of landings, kept for its storage
  board::GravityStep gravityScratch_;                      // a fall step's path, kept for its storage
  std::vector<board::Cell> newPiecePath_;                  // a new piece's one-cell fall, kept for its storage
  bool standsHeld(board::Cell cell);
  // The last answer of settledBoardHasMove, while settledMoveKnown_, for the model at settledMoveRevision_.
  bool settledMoveKnown_ = false;
  bool settledMoveLeft_ = false;
  std::uint64_t settledMoveRevision_ = 0;
  // ---- Level start, replay, next level, revive ----
  void replaceLevelOwner();
  void resetBoosterPrice();
  engine::Handle<engine::SceneObject> levelOwner_;
  int pendingLevelDelays_ = 0;
  unsigned levelGeneration_ = 0;
  std::vector<motion::TweenHandle> levelTweens_;

  // ---- End of level ----
  void launchSettlementMove(engine::Handle<gridControll> piece, float waitTime, bool playSound);
  int settlementMoves_ = 0;                                    // the settlement's own count of moves still to fly
  std::vector<std::weak_ptr<OccupantState>> settlementFired_;  // specials the settlement has fired

  // ---- Swap input and exchange ----
  // The resolution of one swapped piece once the swap tween is over: its group clears and makes its special.
  void resolveSwappedPiece(const engine::Handle<gridControll>& handle,
                           const std::vector<engine::Handle<gridControll>>& members);

  // ---- Gravity and refill ----
  // Starts a fall along cells and remembers that the piece moved, so its landing is seen.
  void fallAlong(gridControll& piece, const std::vector<board::Cell>& cells);
  // Stores the occupant at the cell and renames its object after it.
  void storeAt(const std::shared_ptr<OccupantState>& occupant, board::Cell cell, int layer);
  // A new centre piece of element id stored at cell, its object shown at from; nothing for an unknown id.
  gridControll* placeNewPiece(int id, board::Cell cell, board::Cell from);
  const std::array<board::DropTable, 5>& spawnerTables();

  const levelBean* spawnerTablesOf_ = nullptr;
  std::array<board::DropTable, 5> spawnerTables_;

  // ---- Special effects, combinations, fire flights ----
  static constexpr float kRainbowTime = 0.9f;  // a rainbow's strokes and its own clearing
  engine::Vec3 worldOf(board::Cell cell) const { return getWordPositionByPoint(cell.x, cell.y, 0); }
  // Takes an effect object at a world position; playPoolEffect also plays a skeletal animation once on it,
  // gives it back and runs onDone when the animation's length has passed (also without an object).
  engine::SceneObject* takeEffect(const std::string& pool, engine::Vec3 worldPos);
  void returnEffect(const std::string& pool, engine::SceneObject* object);
  engine::SceneObject* playPoolEffect(const std::string& pool, const std::string& animation, engine::Vec3 worldPos,
                                      std::function<void()> onDone = {});
  // A line's pieces with their distances from the origin: one clearing sound, per-distance clearing times.
  std::vector<gridControll*> takeLine(const std::vector<board::AreaPiece>& area, board::Cell triggerPos,
                                      bool needClearnState, float removeExtra);
  // Lays meadow on each cell and under each present piece.
  void layMeadow(std::initializer_list<board::Cell> cells, const std::vector<gridControll*>& pieces);
  bool listOnMeadow(const std::vector<gridControll*>& pieces) const;
  std::vector<board::GoalItem> openGoals() const;
  int effectBoomRange() const;
  // The timing assets, or their defaults when an asset is missing.
  static const ConfigTime& effectTimes();
  static const ConfigSpeed& effectSpeeds();
  static void playEffectSound(const char* key);
  static gridControll* pieceOf(OccupantState* occupant);
  static std::vector<gridControll*> presentOf(const std::vector<engine::Handle<gridControll>>& handles);
  // Occupant flags of the clearing: fired specials clear their fire-on-clear flag so that they fire once.
  static void setTriggerSkill(gridControll& piece, bool fire);
  static void setHitFrom(gridControll& piece, board::Cell trigger);
  static void showPiece(gridControll& piece, bool show);

  // ---- Boosters ----
  void reSetMapGridData();
  void occupantPlaced(const std::shared_ptr<OccupantState>& data);
  void occupantRemoved(const std::shared_ptr<OccupantState>& data);
  void occupantRekeyed(OccupantState& data);
  void syncTiles();
  // The board's hooks for its builders, made on the first call and kept with the board.
  const board::BuildHooks& buildHooks();
  // A builder over this board's model and drop table that tells the board of what it places, removes and re-keys.
  board::BoardBuilder boardBuilder();
  board::BuildHooks buildHooks_;
  engine::SceneObject* layerContainer(int layer) const;

  board::BoardModel model_;
  std::vector<engine::Handle<GridImage_Di>> tiles_ = std::vector<engine::Handle<GridImage_Di>>(81);
};

// Registers the board's component types with the template registry (once).
void registerBoardComponentTypes();
