#pragma once

#include "core/schedule/DelayDelegates.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/Curve.h"

// Base of the progress tweens: a component added to the object it moves, one per running tween, that the
// scheduler (DelayFunction) drives with a value each frame and ends once.
//
// Life cycle of a member:
//   1. its static Create adds a new member component to the target's object and calls the member's OnPlay;
//   2. OnPlay stores m_callBack and what MyUpdata needs, then calls startProgress (a value from `from` to `to`)
//      or startDelta (each frame's change of a progress from 0 to 1);
//   3. the scheduler stores the record once `delay` seconds of scaled time have passed, and only when the
//      object still exists; from then on MyUpdata gets one value per frame (unscaled time with isIgnoreTime);
//   4. at the end of the duration End runs once (never for a looping record): m_callBack, then the component
//      destroys itself. The object stays.
// Two members of one kind on one object run side by side: each component is its own scheduler key.
// Shop<T> cancels a running member silently. Without a live scheduler nothing runs and End never comes.
class AniBase : public engine::Component {
 public:
  using VoidDelegate = DelayDelegates::VoidDelegate;
  using FloatDelegate = DelayDelegates::FloatDelegate;

  // Called once when the member ends; may be empty.
  VoidDelegate m_callBack;

  // The virtual operations, in slot order.
  // Calls m_callBack when set, then destroys this component.
  virtual void End();
  // Applies one value to the member's target; empty in the base.
  virtual void MyUpdata(float value);

  // Finds a T on the object and, when there is one, removes its scheduler records and destroys it without
  // calling its callback. Nothing happens when the object carries no T.
  template <class T>
  static void Shop(engine::SceneObject& object) {
    if (T* member = object.getComponent<T>()) member->cancel();
  }

  // The scheduler's key of this member: its value operation (MyUpdata, unless a member drives another one).
  virtual FloatDelegate valueOperation();

 protected:
  // Registers the value record: MyUpdata(from .. to) over dur seconds after delay; curve may be null (it is
  // copied).
  void startProgress(float from, float to, float dur, float delay, const motion::Curve* curve, bool isLoop,
                     bool isIgnoreTime);
  // Registers the delta record: MyUpdata(each frame's increment), the increments summing to 1 over dur.
  void startDelta(float dur, float delay, const motion::Curve* curve, bool isLoop, bool isIgnoreTime);

 private:
  void cancel();
  VoidDelegate endOperation();
};
