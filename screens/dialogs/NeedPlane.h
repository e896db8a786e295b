#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/Motion.h"

namespace screens {

// The level intro "NeedPlane": made by the board at each level start under the pop-up layer. It blocks the
// board, slides in the mascot and the goal frame, pops the goal entries, may offer three extra moves for a
// video or 8800 gold, leaves by itself after the configuration's DurTime (or on its close button once the
// entry is over) and then gives the board back: input on, then onClosed (the tutorial check), then it is gone.
class NeedPlane final : public engine::Component {
 public:
  static constexpr int kFreeMoves = 3;
  static constexpr std::int64_t kFreeMovesGold = 8800;

  engine::Handle<engine::SceneObject> moveTran, imageFrame, imageCat, parentTran, m_ImageFreeStep, VideaoIcon;
  std::vector<engine::Handle<engine::SceneObject>> m_goalItemList;
  bool isMoveing = true;
  bool isWatchVideo = false;
  motion::TweenHandle mySequenceF_Move, mySequenceS_Move, mySequenceT_Move;
  // Runs after the exit, before the panel goes (the board's tutorial check).
  std::function<void()> onClosed;

  void initGoal();
  void OnBtnFree();
  void OnBtnGold();
  void OnClose();

 private:
  void doMove();
  void popEntries();
  void playExit();
  void finish();
};

}  // namespace screens
