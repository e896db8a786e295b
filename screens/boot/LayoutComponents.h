#pragma once

#include "core/base/MyBehaviour.h"
#include "platform/ui/RectTransform.h"

// Small layout components of the game canvas. Each acts at creation (UGUISize every frame) from the screen size.

// Sizes its box to a full screen designed at standard_width × standard_heidth (see screens::fullScreenSize).
// Without a box it only records the screen size.
class CanvasFullScreen : public MyBehaviour {
 public:
  float standard_width = 900;
  float standard_heidth = 1600;
  float device_width = 0;
  float device_height = 0;
  engine::Handle<ui::RectTransform> m_rectTransform;

  void OnAwake() override;
};

// On a wide screen (height below twice the width) the canvas on this object gets the reference resolution
// (width × 1136 / height, 1000). Without a canvas nothing changes.
class CanvasWidth : public engine::Component {
 public:
  void awake() override;
};

// Keeps m_rectTransform at this object's size plus m_xy, every frame.
class UGUISize : public engine::Component {
 public:
  engine::Handle<ui::RectTransform> m_rectTransform;
  engine::Vec2 m_xy;

  void update() override;
};

// Records the screen size; its adjusting operations do nothing.
class UIBackgroundAdjustor : public engine::Component {
 public:
  enum class AdjustMode { AdjustMode_Width = 0, AdjustMode_Height = 1, AdjustMode_Scale = 2 };
  float standard_width = 1280;
  float standard_height = 720;
  float device_width = 0;
  float device_height = 0;
  bool needUniformScale = true;
  int resourceType = 0;
  AdjustMode adjustMode = AdjustMode::AdjustMode_Scale;

  void awake() override;
  void setScale() {}
  void SetBackgroundSize() {}
  void SetBackgroundScale() {}
  void setItemScale() {}
};

// Scene data only.
class ScreenZero : public engine::Component {
 public:
  float Horizontal = 0.5f;
  float Vertical = 0.5f;
};
class CanvasFullScreenSafe : public engine::Component {
 public:
  engine::Handle<ui::RectTransform> m_rectTransform;
};
