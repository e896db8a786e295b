#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "core/util/Vectors.h"
#include "platform/engine/Handle.h"
#include "platform/media/AudioBackend.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui
namespace motion {
class AnimatorComponent;
class ClipComponent;
}  // namespace motion

// Small components that templates carry; no code of the game starts them.

// Follows the board's offset: "FollowChessboardOffsetFollowOffset" (and, for a bottom-grid object,
// "FollowChessboardOffsetFollowOffsetBottomGrid") with a boxed float moves it to its remembered position plus
// that y offset.
class FollowChessboardOffset : public MyBehaviour {
 public:
  static constexpr const char* EventGroup = "FollowChessboardOffsetventGroup";
  static constexpr const char* FollowOffset = "FollowChessboardOffsetFollowOffset";
  static constexpr const char* FollowOffsetBottomGrid = "FollowChessboardOffsetFollowOffsetBottomGrid";

  bool isBottomGrid = false;
  engine::Handle<ui::RectTransform> offsetTrans;
  Vector3 originalPos{};

  void OnAwake() override;
  void RegistEvent() override;
  void RemoveEvent() override;
  void onFollowOffset(std::any offset);
  void onFollowOffsetBottomGrid(std::any offset);
};

// Keeps an image on the screen position of a scene target and another image turned towards it; OnButton runs a
// two-second progress shown by the listed objects.
class Follow3DTarget : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_target;
  engine::Handle<engine::SceneObject> m_imageTarget;
  engine::Handle<engine::SceneObject> m_image;
  std::vector<engine::Handle<engine::SceneObject>> m_objectLists;
  float time = 0;  // not used

  void OnButton();
  void update() override;
};

// Sets an integer parameter of its animator.
class basket : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> parentTran;  // not used
  engine::Handle<engine::SceneObject> poiont1;     // not used
  engine::Handle<engine::SceneObject> poiont2;     // not used
  engine::Handle<motion::AnimatorComponent> playAnimator;

  void playOut(const std::string& name, int value);
};

// Targets of clip events: a sound at the live sound volume; an effect that shows nothing.
class animationEvent : public engine::Component {
 public:
  void Sound(media::ClipId clip);
  void Effects(const std::string&) {}
};

// Destroys its object once its clip has played.
class playFbxAnimation : public engine::Component {
 public:
  std::string eventName;
  std::string animationName = "Take 001";
  engine::Handle<motion::ClipComponent> animation1;
  float animationLength = 0;

  float getLength() const { return animationLength; }
  void start() override;
};

// Sets the playback speed of every particle system below its object.
class ParticleSystemSpeed : public engine::Component {
 public:
  float speed = 0.3f;
  void awake() override;
};
