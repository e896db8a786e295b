#pragma once

#include "core/base/MyBehaviour.h"
#include "platform/engine/SceneObject.h"

// Publishes the game canvas's nine layer roots, which every screen uses as parents, and fits the canvas
// scaler to the screen. It sits on the canvas object and runs at creation, before any screen reads a layer;
// the statics stay valid for the run (engine::reset() clears them). A canvas without a scaler keeps its
// layout with one log line.
class LayerControl : public MyBehaviour {
 public:
  engine::Handle<engine::SceneObject> m_BackGround, m_GridGround, m_LayerWindowUI, m_LayerEffect, m_LayerGuide, m_NewUI,
      m_Shield, m_Loading, m_onlyUi;

  static engine::Handle<engine::SceneObject> BackGround;     // background layer
  static engine::Handle<engine::SceneObject> GridGround;     // board layer
  static engine::Handle<engine::SceneObject> LayerWindowUI;  // window layer; its height drives the booster drawer
  static engine::Handle<engine::SceneObject> LayerEffect;    // effect layer
  static engine::Handle<engine::SceneObject> LayerGuide;     // tutorial layer
  static engine::Handle<engine::SceneObject> NewUI;          // pop-up layer
  static engine::Handle<engine::SceneObject> Shield;         // input shield layer
  static engine::Handle<engine::SceneObject> Loading;        // loading layer
  static engine::Handle<engine::SceneObject> OnlyUi;         // top layer
  static float ScaleFactor;                                  // the canvas scale factor computed at creation

  void OnAwake() override;
};
