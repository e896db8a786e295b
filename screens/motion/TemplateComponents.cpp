/*
 * Implements small template components that mostly pass a value on to another part: a board offset
 * to a position, a scene target to a screen marker, a name or speed to an animation. References
 * are held as handles and checked before use, so an empty one makes the call do nothing.
 * FollowChessboardOffset relies on OnAwake() having recorded its position before an offset event
 * arrives.
 */
#include "screens/motion/TemplateComponents.h"

#include "core/events/DispathMethod.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Engine.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/RectTransform.h"
#include "screens/audio/AudioControl.h"
#include "screens/motion/AddMotions.h"

// --- FollowChessboardOffset

void FollowChessboardOffset::OnAwake() {
  if (!offsetTrans) offsetTrans = getComponent<ui::RectTransform>();
  // Offsets are added to this position, so they replace each other: from y 100, offsets of 30 and
  // then 10 give 130 and then 110.
  originalPos = transform().localPosition();
}

void FollowChessboardOffset::RegistEvent() {
  // RemoveEvent() must name the same group, event and method as here, or the handler stays
  // registered.
  DispathMethod::registerEvent2(EventGroup, FollowOffset,
                                DispathMethod::MethodDelgate::bind(*this, &FollowChessboardOffset::onFollowOffset));
  DispathMethod::registerEvent2(
      EventGroup, FollowOffsetBottomGrid,
      DispathMethod::MethodDelgate::bind(*this, &FollowChessboardOffset::onFollowOffsetBottomGrid));
}

void FollowChessboardOffset::RemoveEvent() {
  // Only this instance's handlers: the group is shared by every instance, and removing it whole would leave the
  // other objects deaf.
  DispathMethod::removeEvent3(EventGroup, FollowOffset,
                              DispathMethod::MethodDelgate::bind(*this, &FollowChessboardOffset::onFollowOffset));
  DispathMethod::removeEvent3(
      EventGroup, FollowOffsetBottomGrid,
      DispathMethod::MethodDelgate::bind(*this, &FollowChessboardOffset::onFollowOffsetBottomGrid));
}

void FollowChessboardOffset::onFollowOffset(std::any offset) {
  // The pointer form of any_cast gives null for another type, so a boxed int or double is ignored
  // without an exception.
  const float* y = std::any_cast<float>(&offset);
  if (!y) return;
  transform().setLocalPosition(originalPos + Vector3{0, *y, 0});
}

void FollowChessboardOffset::onFollowOffsetBottomGrid(std::any offset) {
  if (isBottomGrid) onFollowOffset(std::move(offset));
}

// --- Follow3DTarget

void Follow3DTarget::update() {
  engine::SceneObject* target = m_target.get();
  engine::SceneObject* marker = m_imageTarget.get();
  if (!target || !marker) return;
  // The marker moves first, since the image is then turned towards its new position.
  marker->transform().setPosition(CommonFunction::Pos3DToScreenPosition(&target->transform()));
  if (engine::SceneObject* image = m_image.get())
    CommonFunction::UILookAtTarget(&image->transform(), &marker->transform());
}

void Follow3DTarget::OnButton() {
  auto& progress = object().addComponent<AddTimeProgress>();
  // The progress callback can run after this component is gone, so it holds a handle and not a raw
  // pointer.
  engine::Handle<Follow3DTarget> self = this;
  progress.OnPlay(
      2,
      [self](float p) {
        if (Follow3DTarget* follow = self.get()) CommonFunction::SetObjcetProgress(follow->m_objectLists, p);
      },
      nullptr, false, false);
}

// --- basket, animationEvent

void basket::playOut(const std::string& name, int value) {
  if (motion::AnimatorComponent* animator = playAnimator.get()) animator->animator().setInteger(name, value);
}

void animationEvent::Sound(media::ClipId clip) {
  screens::AudioControl* audio = screens::AudioControl::Instance();
  // Without an audio control there is no volume setting to read, and full volume is used.
  screens::AudioControl::PlaySound(clip, audio ? audio->m_SoundVolume : 1.0f, false);
}

// --- playFbxAnimation

void playFbxAnimation::start() {
  motion::ClipComponent* clip = animation1.get();
  if (!clip) return;
  animationLength = clip->length(animationName);
  // The delay is the clip's length, and the whole object goes, not just this component.
  engine::destroy(object(), animationLength);
}

// --- ParticleSystemSpeed

void ParticleSystemSpeed::awake() {
  for (motion::ParticleComponent* particles : object().getComponentsInChildren<motion::ParticleComponent>(true))
    particles->system().setPlaybackSpeed(speed);
}
