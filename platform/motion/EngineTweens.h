#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/Sequence.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenRunner.h"

// Tweens of engine objects. Every factory below holds its object by weak handle: the tween reads
// and writes through the handle each frame and stops silently once the object is gone. Each one
// returns the tween unplayed, so it can be set up, put in a Sequence, or handed to play().
namespace motion {

// The runner the engine advances in its animation phase of each frame: scaled motions by the
// frame's scaled delta, unscaled ones by the real delta. The phase hook is added on first use.
TweenRunner& engineTweens();

// Plays on engineTweens(). The reference is for setup only; keep the handle.
Motion& play(std::unique_ptr<Motion> motion);
template <class M>
M& play(std::unique_ptr<M> motion) {
  return engineTweens().play(std::move(motion));
}

// The key every tween of this object carries, for kill by target.
TargetKey targetKey(const engine::EngineObject& object);

// Makes a motion belong to an object: its target key, and it stops when the object is gone.
void bindTo(Motion& motion, const engine::EngineObject& object);

int killTweensOf(const engine::EngineObject& object, bool complete = false);
int killTweens(std::string_view id, bool complete = false);
bool killPlayingTween(TweenHandle handle, bool complete);
// A handle never set names no motion, which is told inline: occupants end their pulse tweens on every change
// of visual, mostly without one.
inline bool killTween(TweenHandle handle, bool complete = false) {
  return handle.generation != 0 && killPlayingTween(handle, complete);
}

// Local and world moves; per axis moves keep the other axes. setRelative() on the result moves by
// the value instead of to it.
std::unique_ptr<ValueTween<engine::Vec3>> moveLocal(engine::SceneObject& object, engine::Vec3 to, double seconds);
std::unique_ptr<ValueTween<float>> moveLocalX(engine::SceneObject& object, float to, double seconds);
std::unique_ptr<ValueTween<float>> moveLocalY(engine::SceneObject& object, float to, double seconds);
std::unique_ptr<ValueTween<engine::Vec3>> move(engine::SceneObject& object, engine::Vec3 to, double seconds);
std::unique_ptr<ValueTween<float>> moveX(engine::SceneObject& object, float to, double seconds);
std::unique_ptr<ValueTween<float>> moveY(engine::SceneObject& object, float to, double seconds);

// Local scale: uniform (x and y; z is kept), per axis, or the whole vector.
std::unique_ptr<ValueTween<float>> scale(engine::SceneObject& object, float to, double seconds);
std::unique_ptr<ValueTween<float>> scaleX(engine::SceneObject& object, float to, double seconds);
std::unique_ptr<ValueTween<float>> scaleY(engine::SceneObject& object, float to, double seconds);
std::unique_ptr<ValueTween<engine::Vec3>> scaleVector(engine::SceneObject& object, engine::Vec3 to, double seconds);

// Local rotation about z, in degrees (no wrapping: 0 to 360 turns once).
std::unique_ptr<ValueTween<float>> rotate(engine::SceneObject& object, float toDegrees, double seconds);

// Alpha and colour of anything that offers them: the UI's texts, images and groups plug in by
// having alpha()/setAlpha(float) or color()/setColor(c). The component is held by weak handle.
template <class C>
concept HasAlpha = std::derived_from<C, engine::EngineObject> && requires(C& c, float a) {
  { c.alpha() } -> std::convertible_to<float>;
  c.setAlpha(a);
};
template <class C>
concept HasColor = std::derived_from<C, engine::EngineObject> && requires(C& c) {
  c.setColor(c.color());
};

template <HasAlpha C>
std::unique_ptr<ValueTween<float>> fade(C& target, float to, double seconds) {
  engine::Handle<C> h = &target;
  auto tween = makeTween<float>([h] { return h ? static_cast<float>(h->alpha()) : 0.0f; },
                                [h](const float& a) {
                                  if (C* c = h.get()) c->setAlpha(a);
                                },
                                to, seconds);
  bindTo(*tween, target);
  return tween;
}

template <HasColor C>
auto colorTo(C& target, decltype(target.color()) to, double seconds) {
  using Color = std::decay_t<decltype(target.color())>;
  engine::Handle<C> h = &target;
  auto tween = makeTween<Color>([h] { return h ? Color(h->color()) : Color{}; },
                                [h](const Color& c) {
                                  if (C* t = h.get()) t->setColor(c);
                                },
                                to, seconds);
  bindTo(*tween, target);
  return tween;
}

// A plain field of a component, such as a canvas group's `alpha`.
template <class C, class T>
requires std::derived_from<C, engine::EngineObject> std::unique_ptr<ValueTween<T>> tweenField(C& target, T C::*field,
                                                                                              T to, double seconds) {
  engine::Handle<C> h = &target;
  auto tween = makeTween<T>([h, field] { return h ? (*h).*field : T{}; },
                            [h, field](const T& v) {
                              if (C* c = h.get()) c->*field = v;
                            },
                            to, seconds);
  bindTo(*tween, target);
  return tween;
}

// Kills every motion of engineTweens(), calling nothing: for tests, between runs.
void resetEngineTweens();

}  // namespace motion
