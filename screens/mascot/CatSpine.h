#pragma once

#include "core/base/MyBehaviour.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Handle.h"

namespace motion {
class SkeletonComponent;
}
struct EventParam;

// The pet mascot beside the board: it idles and fidgets, reacts to taps and strong combos, and cheers when a
// level is won, wearing the pet and skin chosen in the dress-up shop. "PlayCatSpine" (a DOG_STATE) sets its
// state; once the cheer loop is asked for, only Normal (the next level start) interrupts it.
class CatSpine : public MyBehaviour {
 public:
  static constexpr const char* PlayCatSpine = "PlayCatSpine";

  engine::Handle<motion::SkeletonComponent> m_DogSpine;
  bool isVectory = false;

  DOG_STATE m_DOG_STATE() const { return m_dogState; }
  // Stores the state and starts its animation on track 0, not looping.
  void m_DOG_STATE(DOG_STATE state);

  void OnAwake() override;
  void RegistEvent() override;
  void RemoveEvent() override;

  // The pet and skin (a negative index: the stored choice); see resolveDress for out-of-range indexes.
  void initSkin(int pet, int skin);
  void AnimationComplete(const std::string& animation);
  void OnPlayDogSpine(DOG_STATE state);
  void onDressUpdate(const EventParam* param);
  void OnBtnDogSpine();

 private:
  DOG_STATE m_dogState = DOG_STATE::Normal;
  int completeListener_ = -1;
};

// The game screen's background: the chosen pet's own picture, or one by the play level when the pet names
// none; exactly one of the list is active.
class BackGroundUI : public MyBehaviour {
 public:
  static constexpr const char* EventGroup = "BackGroundUIEventGroup";
  static constexpr const char* ReStart = "BackGroundUIReStart";

  std::vector<engine::Handle<engine::SceneObject>> m_backGroundList;

  void RegistEvent() override;
  void RemoveEvent() override;

  void OnReStart();
  void onDressUpdate(const EventParam* param);
};
