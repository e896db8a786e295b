/*
 * Links a tween component to the scheduler: the start methods register MyUpdata and End as bound
 * delegates on the component's object, and cancel removes the records by the same value delegate.
 */
#include "screens/anim/AniBase.h"

#include "core/schedule/DelayFunction.h"
#include "platform/engine/World.h"

void AniBase::End() {
  // The callback runs first, while the component still exists; destroying it comes last.
  m_callBack.call();
  engine::destroy(*this);
}

void AniBase::MyUpdata(float /*value*/) {}

AniBase::FloatDelegate AniBase::valueOperation() {
  // Built anew on each call, so removal relies on two bindings of the same object and method
  // comparing equal.
  return FloatDelegate::bind(*this, &AniBase::MyUpdata);
}

AniBase::VoidDelegate AniBase::endOperation() {
  return VoidDelegate::bind(*this, &AniBase::End);
}

void AniBase::startProgress(float from, float to, float dur, float delay, const motion::Curve* curve, bool isLoop,
                            bool isIgnoreTime) {
  DelayFunction::static_ProgressFunction(valueOperation(), endOperation(), &object(), from, to, dur, delay, curve,
                                         isLoop, isIgnoreTime);
}

void AniBase::startDelta(float dur, float delay, const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  DelayFunction::static_DeltaFunction(valueOperation(), endOperation(), &object(), dur, delay, curve, isLoop,
                                      isIgnoreTime);
}

void AniBase::cancel() {
  // Which kind of record was started is not stored, so both removals are tried. m_callBack is not
  // called on this path.
  const FloatDelegate key = valueOperation();
  DelayFunction::Static_RemoveProgressFunction(key);
  DelayFunction::Static_RemoveDeltaFunction(key);
  engine::destroy(*this);
}
