#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/motion/MotionComponents.h"

// The skeletal-animation player of a piece or an effect: track 0 of the skeleton on its object, with one
// stored action that a completion or a named animation event calls.
class useItemSpine : public engine::Component {
 public:
  engine::Handle<motion::SkeletonComponent> controlAni;  // the skeleton on the same object when not set
  std::function<void()> _callAction;
  std::string _eventName;

  // Plays the animation on track 0; with doComplete its end calls the action and destroys the object.
  void playAni(const std::string& aniName, std::function<void()> action, bool loopAni, bool doComplete);
  // From the setup pose, once; its end calls the action and keeps the object.
  void playAniNoDestory(const std::string& aniName, std::function<void()> action);
  // Once; the events "buwei", "xiaochu" and eventName call the action.
  void showAniWithEvent(const std::string& aniName, const std::string& eventName, std::function<void()> action);

  virtual void showPlayEndEvent(const std::string& track);
  virtual void showPlayEndEventNoDestory(const std::string& track);
  void state_Event(const std::string& animation, const motion::SkeletonEvent& e);

  void onlySetSkin(const std::string& skinName);
  // The skin, with "xiaochu" set on track 0 and frozen until playElimateAni.
  void setSkin(const std::string& skinName);
  void playElimateAni(std::function<void()> callAction);

  motion::SkeletonComponent* skeleton() const;
  void onDestroy() override;

 private:
  void dropListener(int& id);
  int addCompleteHandler(void (useItemSpine::*handler)(const std::string&));
  int addEventHandler();

  int endListener_ = 0;
  int endNoDestroyListener_ = 0;
  std::vector<int> eventListeners_;
};
