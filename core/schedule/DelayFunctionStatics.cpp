// The static entry points: each finds the live scheduler and hands the call to its instance twin.
#include <utility>

#include "core/schedule/DelayFunction.h"

void DelayFunction::Static_RunFunctionLoop(const VoidDelegate& fun, Owner _go, float _timer, float delayStart) {
  if (DelayFunction* s = getInstance()) s->RunFunctionLoop(fun, _go, _timer, delayStart);
}

void DelayFunction::Static_RunFunctionLoopCallBack(const VoidDelegate& fun, Owner _go, int _timer, float _cycle,
                                                   float delayStart, const VoidDelegate& callBack) {
  if (DelayFunction* s = getInstance())
    s->RunFunctionLoopCallBack(fun, _go, _timer, _cycle, delayStart, callBack);
  else
    callBack.call();
}

void DelayFunction::Static_RunFunctionLoopCallBackParameter(const VoidDelegate& fun, Owner _go, int _timer,
                                                            float _cycle, float delayStart,
                                                            const ObjectDelegate& callBack, std::any parameter) {
  if (DelayFunction* s = getInstance())
    s->RunFunctionLoopCallBackParameter(fun, _go, _timer, _cycle, delayStart, callBack, std::move(parameter));
  else
    callBack.call(std::move(parameter));
}

void DelayFunction::Static_RunFunctionLoopCallBackIndex(const IntDelegate& fun, Owner _go, int _timer, float _cycle,
                                                        float delayStart, const VoidDelegate& callBack) {
  if (DelayFunction* s = getInstance())
    s->RunFunctionLoopCallBackIndex(fun, _go, _timer, _cycle, delayStart, callBack);
  else
    callBack.call();
}

void DelayFunction::Static_RemoveRunFunctionLoop(const VoidDelegate& fun) {
  if (DelayFunction* s = getInstance()) s->RemoveRunFunctionLoop(fun);
}

void DelayFunction::Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun) {
  if (DelayFunction* s = getInstance()) s->RemoveFunctionLoopCallBackIndex(fun);
}

void DelayFunction::Static_RunFunctionLoopUpdate(const VoidDelegate& _fun, Owner _go, int _timer) {
  if (DelayFunction* s = getInstance()) s->RunFunctionLoopUpdate(_fun, _go, _timer);
}

void DelayFunction::Static_RunFunctionLoopUpdate2(const VoidDelegate& _fun, Owner _go, int _timer) {
  if (DelayFunction* s = getInstance()) s->RunFunctionLoopUpdate2(_fun, _go, _timer);
}

void DelayFunction::Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
  if (DelayFunction* s = getInstance()) s->RemoveRunFunctionLoopUpdate(_fun);
}

bool DelayFunction::Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun) {
  DelayFunction* s = getInstance();
  return s && s->IsRunFunctionLoopUpdate(_fun);
}

void DelayFunction::Static_RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, Owner _go, float _timer) {
  if (DelayFunction* s = getInstance()) s->RunFunctionForSecondsUnscaledTime(fun, _go, _timer);
}

void DelayFunction::Static_RunFunctionInfiniteDelay(const VoidDelegate& _fun, Owner _go, float _delay) {
  if (DelayFunction* s = getInstance()) s->RunFunctionInfiniteDelay(_fun, _go, _delay);
}

void DelayFunction::Static_RunFunctionForSeconds(const VoidDelegate& fun, Owner _go, float _timer) {
  if (DelayFunction* s = getInstance()) s->RunFunctionForSeconds(fun, _go, _timer);
}

void DelayFunction::Static_RunFunctionForSeconds(VoidDelegate&& fun, Owner _go, float _timer) {
  if (DelayFunction* s = getInstance()) s->RunFunctionForSeconds(std::move(fun), _go, _timer);
}

void DelayFunction::Static_RunIntFunctionForSeconds(const IntDelegate& fun, int i, Owner _go, float _timer) {
  if (DelayFunction* s = getInstance()) s->RunIntFunctionForSeconds(fun, i, _go, _timer);
}

void DelayFunction::Static_RunFunctionForFixed(const VoidDelegate& fun, Owner _go, int _timer) {
  if (DelayFunction* s = getInstance()) s->RunFunctionForFixed(fun, _go, _timer);
}

void DelayFunction::Static_CoolDownFun(const VoidDelegate& _fun, float _timer) {
  if (DelayFunction* s = getInstance()) s->CoolDownFun(_fun, _timer);
}

void DelayFunction::static_ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go,
                                            float startValue, float endValue, float dur, float delay,
                                            const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  if (DelayFunction* s = getInstance())
    s->ProgressFunction(_fun, _endFun, _go, startValue, endValue, dur, delay, curve, isLoop, isIgnoreTime);
}

void DelayFunction::static_DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go, float dur,
                                         float delay, const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  if (DelayFunction* s = getInstance()) s->DeltaFunction(_fun, _endFun, _go, dur, delay, curve, isLoop, isIgnoreTime);
}

void DelayFunction::Static_RemoveProgressFunction(const FloatDelegate& fun) {
  if (DelayFunction* s = getInstance()) s->RemoveProgressFunction(fun);
}

void DelayFunction::Static_RemoveDeltaFunction(const FloatDelegate& fun) {
  if (DelayFunction* s = getInstance()) s->RemoveDeltaFunction(fun);
}
