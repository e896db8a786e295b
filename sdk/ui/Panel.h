#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

struct EventParam;

// Base of every pop-up. Its object has the children "Mask" (an image) and "UI" (the content, with a canvas
// group, added when missing); the component sits on the object's root. UIMgr::showUI creates it from its
// template and calls init; the panel closes itself with hide (true from its own buttons: the close sound).
//
// Life: init -> onInit -> show (onShowStart, the 0.2 s animation on unscaled time) -> show end (onShow,
// onShowComplet, "UI_SHOW" with p1 = the name, the ad slot) ... hide -> one tween step later the hide end
// (the name leaves UIMgr, onHideComplet once, onHide, "UI_HIDE" with p1 = the name and p2 =
// IsAutoOpenRedBag, then the whole object is destroyed). Nothing of a closed panel survives; the next
// opening of the name builds a new one.
class Panel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> root, mask, ui;
  engine::Handle<::ui::CanvasGroup> rootGroup, uiGroup;
  engine::Handle<::ui::Image> maskImg;
  std::string PanelName;
  std::function<void()> onShowComplet, onHideComplet;
  bool IsShowVideo = false;
  bool IsShowNative = false;
  bool IsShowBanner = true;
  bool IsShowPushGame = false;
  bool IsAutoOpenRedBag = true;
  bool IsPlaying = false;
  // Whether a mask tap may close the panel; set again at every init (a dialog that must stay open clears it).
  bool IsMaskClosable = true;

  // Hooks of the subclasses, in this order of the table; all empty here.
  virtual void onShow() {}
  virtual void onShowStart() {}
  virtual void onHide() {}
  virtual void onInit() {}
  virtual void onWillHide() {}
  // True when the panel plays its own animation (and calls done at its end); false plays the standard one.
  virtual bool ShowAnimation(const std::function<void()>& done) {
    (void)done;
    return false;
  }

  void init(const std::string& name, std::function<void()> onShowComplet, std::function<void()> onHideComplet);
  void show();
  void hide(bool isFromClick);
  virtual void OnMaskClick() {}

  // Closing started and not yet ended (a second hide then does nothing).
  bool isClosing() const { return closing_; }

  void onDestroy() override;

 protected:
  void OnNativeShow(const EventParam* param);

 private:
  void _playShowAni(std::function<void()> done);
  void _showEnd();
  void _hideEnd();
  void lookUpParts();

  bool closing_ = false;
};
