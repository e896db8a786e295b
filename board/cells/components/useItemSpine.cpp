/*
 * Plays animations on a skeleton and turns its completion and event signals into calls of one
 * stored action. The play methods first replace _callAction, so a new request takes over from the
 * old one; the listeners they register are kept by id, so that a later call or onDestroy can
 * remove them. Without a skeleton the action is stored but no listener is added.
 */
#include "board/cells/components/useItemSpine.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

motion::SkeletonComponent* useItemSpine::skeleton() const {
  if (motion::SkeletonComponent* set = controlAni.get()) return set;
  return getComponent<motion::SkeletonComponent>();
}

// Zeroing the caller's id makes a second drop do nothing: 0 means that no listener is held.
void useItemSpine::dropListener(int& id) {
  if (id == 0) return;
  if (motion::SkeletonComponent* sk = skeleton()) sk->player().removeListener(id);
  id = 0;
}

int useItemSpine::addCompleteHandler(void (useItemSpine::*handler)(const std::string&)) {
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return 0;
  // The listener holds a handle rather than this, so a call after the component is gone does
  // nothing.
  engine::Handle<useItemSpine> self = this;
  return sk->player().addCompleteListener([self, handler](const std::string& animation) {
    // The call through the member pointer stays virtual, so an override of the end handler runs.
    if (useItemSpine* me = self.get()) (me->*handler)(animation);
  });
}

int useItemSpine::addEventHandler() {
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return 0;
  engine::Handle<useItemSpine> self = this;
  return sk->player().addEventListener([self](const std::string& animation, const motion::SkeletonEvent& e) {
    if (useItemSpine* me = self.get()) me->state_Event(animation, e);
  });
}

void useItemSpine::playAni(const std::string& aniName, std::function<void()> action, bool loopAni, bool doComplete) {
  _callAction = std::move(action);
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return;
  sk->play(aniName, loopAni);
  if (doComplete) {
    // Removing the previous end listener first keeps one completion from running the handler
    // twice.
    dropListener(endListener_);
    endListener_ = addCompleteHandler(&useItemSpine::showPlayEndEvent);
  }
}

void useItemSpine::playAniNoDestory(const std::string& aniName, std::function<void()> action) {
  _callAction = std::move(action);
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return;
  if (sk->player().data()) sk->setSkeleton(sk->skeletonName(), sk->player().skin());
  // Pose and track are reset before play, so that nothing of the previous animation shows through.
  sk->player().setToSetupPose();
  sk->player().clearTrack();
  sk->play(aniName, false);
  dropListener(endNoDestroyListener_);
  endNoDestroyListener_ = addCompleteHandler(&useItemSpine::showPlayEndEventNoDestory);
}

void useItemSpine::showAniWithEvent(const std::string& aniName, const std::string& eventName,
                                    std::function<void()> action) {
  _eventName = eventName;
  _callAction = std::move(action);
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return;
  sk->play(aniName, false);
  // The newest listener is replaced rather than joined, so repeated calls do not add up.
  if (!eventListeners_.empty()) {
    dropListener(eventListeners_.back());
    eventListeners_.pop_back();
  }
  if (int id = addEventHandler()) eventListeners_.push_back(id);
}

void useItemSpine::showPlayEndEvent(const std::string& /*track*/) {
  if (_callAction) {
    // Runs a copy, because the action may start another animation and so overwrite _callAction
    // while it is running.
    std::function<void()> action = _callAction;
    action();
  }
  engine::destroy(object());
}

void useItemSpine::showPlayEndEventNoDestory(const std::string& /*track*/) {
  if (_callAction) {
    std::function<void()> action = _callAction;
    action();
  }
}

void useItemSpine::state_Event(const std::string& /*animation*/, const motion::SkeletonEvent& e) {
  if (e.name == "buwei" || e.name == "xiaochu" || e.name == _eventName) {
    if (_callAction) {
      std::function<void()> action = _callAction;
      action();
    }
  }
}

void useItemSpine::onlySetSkin(const std::string& skinName) {
  motion::SkeletonComponent* sk = skeleton();
  if (sk && sk->player().data()) sk->setSkeleton(sk->skeletonName(), skinName);
}

void useItemSpine::setSkin(const std::string& skinName) {
  onlySetSkin(skinName);
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return;
  sk->play("xiaochu", false);
  // Time scale 0 holds the clip where it is; playElimateAni sets it back to 1 and the same clip
  // runs on.
  sk->player().setTimeScale(0);
}

void useItemSpine::playElimateAni(std::function<void()> callAction) {
  _callAction = std::move(callAction);
  motion::SkeletonComponent* sk = skeleton();
  if (!sk) return;
  sk->player().setTimeScale(1);
  if (int id = addEventHandler()) eventListeners_.push_back(id);
}

void useItemSpine::onDestroy() {
  dropListener(endListener_);
  dropListener(endNoDestroyListener_);
  for (int& id : eventListeners_) dropListener(id);
  eventListeners_.clear();
}
