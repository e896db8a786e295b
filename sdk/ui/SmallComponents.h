#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

struct EventParam;

// The mask button of a panel: a tap outside a 40-pixel screen margin closes the nearest panel above it with
// the close sound; a tap inside the margin only logs "MaskClicker,OnMaskClick,Click out".
class MaskClicker final : public engine::Component {
 public:
  static constexpr float kMargin = 40;
  void awake() override;
  void onClick();
  // The margin test on a screen point (pixels, origin bottom left).
  static bool isInsideMargin(float x, float y);
};

// Greys a subtree: every image and text below, inactive ones included, gets the grey flag.
class UIGray final : public engine::Component {
 public:
  bool isGray() const { return isGray_; }
  void setIsGray(bool gray);
  void SetGray(bool gray);

 private:
  bool isGray_ = false;
};

// Balance labels beside the shop buttons, refreshed on the wallet's events.
class TopBar final : public engine::Component {
 public:
  engine::Handle<ui::Text> Lb_Balance, Lb_Diamond, Lb_Gold;
  void start() override;
  void onDestroy() override;
  void OnBtnAddGold();
  void OnBtnDiamond();

 private:
  void updateBalance(const EventParam*);
  void updateDiamond(const EventParam*);
  void updateGold(const EventParam*);
};

// A title label set at start from the game bridge's text of its TextType.
class TitleCtrl final : public engine::Component {
 public:
  int TextType = 0;
  void start() override;
};

// The canvas anchors of the SDK root: "TopCentent" and "BottomCentent".
class UICanvas final : public engine::Component {
 public:
  void awake() override;
  void onDestroy() override;
  static engine::SceneObject* transf();
  static engine::SceneObject* topCentent();
  static engine::SceneObject* buttomCentent();
};

// The scene's "UI Root" and "Canvas" objects, looked up on first use.
class UIManager {
 public:
  static engine::SceneObject* UIRoot();
  static engine::SceneObject* Canvas();
};
