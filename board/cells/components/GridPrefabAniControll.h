#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/motion/MotionComponents.h"

// The animator bridge of the cell template: animation events of its clips call in here.
class GridPrefabAniControll : public engine::Component {
 public:
  engine::Handle<motion::AnimatorComponent> m_animator;  // the one on the same object when not set
  std::function<void()> callBackAction;

  void playAni(const std::string& aniName, int state, std::function<void()> action);
  void callAction();
  // Effects come from the screens' pools: the board alone plays none.
  void eventContorlPlayPartill(const std::string& particl);
  void eventContorlPlaySound(const std::string& particl);
  void resetGridState();

 private:
  motion::Animator* animator() const;
};
