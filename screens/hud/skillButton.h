#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "platform/engine/Handle.h"

struct EventParam;
namespace ui {
class Button;
class Text;
}  // namespace ui

namespace screens {

// What an empty booster button opens when videos are off: the booster purchase dialog for that booster type.
// The type reaches the dialog before the dialog starts (the template's own type is only its default). The
// default opens the dialog "CanvasBuyProps" (screens/dialogs) with that type; a missing template gives the
// template's one log line and nothing else. A test may replace it; engine::reset() restores it.
using OpenBuyProps = std::function<void(int itemType)>;
OpenBuyProps& openBuyProps();

// One booster button below the board: the owned count of its booster (stored as "itemProp" + type), its lock
// until the booster's unlock level is passed ("itemProplock" + type), arming and disarming the booster on the
// board, and, when none is owned, a rewarded video for one or the purchase dialog. Counts change only through
// game events, so the board, the HUD and the dialogs grant and use boosters without holding the buttons.
class skillButton : public MyBehaviour {
 public:
  engine::Handle<ui::Text> itemText;
  int itemType = 0;  // board::ITEM_TYPE
  int itemNums = 0;
  bool isSelect = false;
  engine::Handle<engine::SceneObject> biankuang;  // the selection frame
  engine::Handle<engine::SceneObject> splitObj;   // the tutorial highlight
  bool isCanClick = true;
  engine::Handle<ui::Button> skillBtn;
  engine::Handle<engine::SceneObject> lockObj;
  engine::Handle<engine::SceneObject> unLockObj;
  engine::Handle<engine::SceneObject> objAddShow;  // shown when none is owned
  engine::Handle<engine::SceneObject> m_VideoIcon;
  engine::Handle<engine::SceneObject> parnet1;  // normal parent of the other buttons
  engine::Handle<engine::SceneObject> parent2;  // parent above the mask
  engine::Handle<engine::SceneObject> blackMaskObj;
  std::vector<engine::Handle<engine::SceneObject>> listOtherSkill;

  static std::string countKey(int type) { return "itemProp" + std::to_string(type); }
  static std::string lockKey(int type) { return "itemProplock" + std::to_string(type); }
  // The stored count of a type, or its default from the configuration's PropCfg (0 without one).
  static int storedCount(int type);

  // The button's action.
  void skillClick();

  void OnStart() override;
  void RegistEvent() override;
  void RemoveEvent() override;

  // Game events.
  void refreshItemVoid(int type);
  void refreshItemCheck(int type);
  void refreshItemStateAdd(int type);
  void cancelItemCheck();
  void showSplitByindex(int type);
  void cancelAllshowSplit();
  void skillBtnCanClick(int flag);
  void checkButtonLock();
  // SDK event CLEAR_PROP.
  void clearProp(const EventParam* param);

 private:
  void store();
  void redraw();
  void redrawWithVideoMark();
  void applyLock();
  void unselect();
  void putOthersUnder(engine::SceneObject* parent, bool maskShown);
  void setClickable(bool enabled);
};

}  // namespace screens
