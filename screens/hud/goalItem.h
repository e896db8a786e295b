#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

// The template every goal entry is made from (the HUD's goal bar, the intro panel, the dialogs, the goal
// board).
inline constexpr const char* kGoalItemTemplate = "screens/hud/goalItem";

// Where a goal entry is shown: its layout and whether it takes collected pieces.
enum class GoalItemKind : int { Hud = 1, Win = 2, Fail = 3, Intro = 4 };

// One goal entry: an element and the pieces of it still to collect. A HUD entry takes the pieces the board
// collects: each one flies from its cell to the entry (holding the board's flight counter meanwhile), and the
// count goes down when the flight lands. A goal is complete once its count reaches 0; it never reopens.
class goalItem : public engine::Component {
 public:
  int goalId = 0;       // element id of the goal
  int goalNum = 0;      // pieces still to collect, as shown
  int tempGoalNum = 0;  // pieces the board has not claimed yet
  int totalNum = 0;     // the count at the start
  engine::Handle<ui::Image> parentTBg;
  engine::Handle<engine::SceneObject> parentT;  // holds the element's picture
  engine::Handle<ui::Text> numText;
  engine::Handle<engine::SceneObject> imageGou;  // the check mark
  std::string parentTBgSpriteType1Index1;        // background of the HUD's second slot
  std::string parentTBgSpriteType3;              // background of the dialogs' entries
  bool isComplete = false;
  std::string objName;  // template name of the element's picture
  bool isBig = false;
  bool isCollectAdd = false;

  // Sets the entry up for a goal key ("101" or "205.3") and count, laid out for its kind; the HUD passes the
  // goal's slot (0, 1, 2), the others -1. A key whose element has no catalogue row logs "key <key> is null"
  // and keeps the parsed id and the count without a picture, so that the goal still counts and completes.
  void initByKey(const std::string& key, int count, GoalItemKind kind, int slot);
  // One piece claimed by the board (never below 0).
  void updateTempGolaNum();
  // One collected piece has landed: the count goes down, with its sound; at 0 the goal is complete.
  void updateNum();
  // Removes the collect handler of a HUD entry.
  void RemoveCollcetEvent();
  // The collect handler: a piece collected at this world position flies here.
  void OnCollcet(const engine::Vec3& worldPosition);
  // A flight has landed.
  void moveFinish();

  void onDestroy() override;

 private:
  void layOut(GoalItemKind kind, int slot);
  void showComplete();

  std::string collectCommand_;
};

}  // namespace screens
