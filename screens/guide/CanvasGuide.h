#pragma once

#include "core/base/MyBehaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace motion {
class SkeletonComponent;
}

// The level-1 tutorial: a speaking mascot with a tip over the board. While it runs the board points out a
// possible swap every 1.5 seconds, the pause and booster buttons are off and the game is in the guide state;
// "CanvasGuideHide" (every valid swap, every level start) ends it: the mascot leaves, the buttons come back,
// the game plays on, the pass is reported and the overlay goes one second later. It ends once: a later
// "CanvasGuideHide" before it is gone does nothing.
class CanvasGuide : public MyBehaviour {
 public:
  static constexpr const char* kTemplate = "screens/guide/CanvasGuide";

  engine::Handle<engine::SceneObject> Tips;
  engine::Handle<motion::SkeletonComponent> SpineCat;
  engine::Handle<engine::SceneObject> ImageTips;  // not used

  // Makes the overlay from its template under the pop-up layer and starts it; nullptr when it cannot be made.
  static CanvasGuide* show(int playLevel);

  // The start report, the overlay stretched over its parent, the tip at 0.8 on screens not taller than 1.7
  // times their width.
  void OnStart() override;
  void RegistEvent() override;
  void RemoveEvent() override;

  void InitGuide(int levelId);
  // Mascot in ("chu", then "shuohua" looping) or out ("likai", then its object is hidden).
  void doShow(bool show);
  void MyUpdate();
  void OnCanvasGuideHide();

  bool isEnded() const { return ended_; }
  // How many hints the overlay asked the board for.
  int hintsAsked() const { return hintsAsked_; }

 private:
  void followEntrance();
  void followExit();

  bool ended_ = false;
  int hintsAsked_ = 0;
};
