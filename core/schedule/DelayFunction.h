#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/schedule/DelayDelegates.h"
#include "core/schedule/DelayRecords.h"
#include "core/schedule/OrderedTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/motion/Curve.h"

// The game side's timer service: one scene component, carried by the first scene and kept across scene
// loads, that calls registered callbacks later, repeatedly, once per frame, after a quiet period or after a
// number of fixed steps. Every entry belongs to an owner object and is dropped, or never fires, once that
// object is gone (a per-frame entry is skipped instead, and stays until removed); a callback whose target is
// gone counts the same.
//
// The static entry points find the scheduler through getInstance() and do nothing without a live one, except
// where a completion callback is said to run at once. Each has an instance twin without the Static_ prefix.
class DelayFunction : public engine::Component, public DelayDelegates {
 public:
  // The live scheduler; nullptr when there is none or it was destroyed.
  static DelayFunction* getInstance();

  // Endless timed loop: first call after delayStart seconds, then every _timer seconds. Replaces.
  static void Static_RunFunctionLoop(const VoidDelegate& fun, Owner _go, float _timer, float delayStart);
  void RunFunctionLoop(const VoidDelegate& fun, Owner _go, float _timer, float delayStart);

  // _timer calls, the first after delayStart, then every _cycle seconds, callBack after the last. With a
  // count below 1 (or no scheduler), callBack runs at once and fun never. Replaces.
  static void Static_RunFunctionLoopCallBack(const VoidDelegate& fun, Owner _go, int _timer, float _cycle,
                                             float delayStart, const VoidDelegate& callBack);
  void RunFunctionLoopCallBack(const VoidDelegate& fun, Owner _go, int _timer, float _cycle, float delayStart,
                               const VoidDelegate& callBack);

  // The same with callBack(parameter) after the last call, or at once.
  static void Static_RunFunctionLoopCallBackParameter(const VoidDelegate& fun, Owner _go, int _timer, float _cycle,
                                                      float delayStart, const ObjectDelegate& callBack,
                                                      std::any parameter);
  void RunFunctionLoopCallBackParameter(const VoidDelegate& fun, Owner _go, int _timer, float _cycle, float delayStart,
                                        const ObjectDelegate& callBack, std::any parameter);

  // fun(0) .. fun(_timer - 1), one every _cycle seconds after delayStart, then callBack; with _cycle 0 or below
  // all of them at once, in order, then callBack. A count below 1 (or no scheduler): callBack at once.
  static void Static_RunFunctionLoopCallBackIndex(const IntDelegate& fun, Owner _go, int _timer, float _cycle,
                                                  float delayStart, const VoidDelegate& callBack);
  void RunFunctionLoopCallBackIndex(const IntDelegate& fun, Owner _go, int _timer, float _cycle, float delayStart,
                                    const VoidDelegate& callBack);

  static void Static_RemoveRunFunctionLoop(const VoidDelegate& fun);
  void RemoveRunFunctionLoop(const VoidDelegate& fun);
  static void Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun);
  void RemoveFunctionLoopCallBackIndex(const IntDelegate& fun);

  // Called on each of the next _timer frames, or every frame for -1. Replaces.
  static void Static_RunFunctionLoopUpdate(const VoidDelegate& _fun, Owner _go, int _timer);
  void RunFunctionLoopUpdate(const VoidDelegate& _fun, Owner _go, int _timer);
  // The same, but a callback already registered keeps its running entry.
  static void Static_RunFunctionLoopUpdate2(const VoidDelegate& _fun, Owner _go, int _timer);
  void RunFunctionLoopUpdate2(const VoidDelegate& _fun, Owner _go, int _timer);
  static void Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun);
  void RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun);
  static bool Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun);
  bool IsRunFunctionLoopUpdate(const VoidDelegate& _fun) const;

  // One call after _timer seconds of unscaled time; _timer 0 calls at once. Replaces.
  static void Static_RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, Owner _go, float _timer);
  void RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, Owner _go, float _timer);

  // One call once the game time reaches now + _delay; registering again before then moves that time (the
  // first owner stays).
  static void Static_RunFunctionInfiniteDelay(const VoidDelegate& _fun, Owner _go, float _delay);
  void RunFunctionInfiniteDelay(const VoidDelegate& _fun, Owner _go, float _delay);

  // One call after _timer seconds of scaled time, when the owner still lives. Each call is its own wait:
  // nothing is keyed, replaced or cancellable.
  static void Static_RunFunctionForSeconds(const VoidDelegate& fun, Owner _go, float _timer);
  void RunFunctionForSeconds(const VoidDelegate& fun, Owner _go, float _timer);
  // The same, taking the callback over instead of copying it.
  static void Static_RunFunctionForSeconds(VoidDelegate&& fun, Owner _go, float _timer);
  void RunFunctionForSeconds(VoidDelegate&& fun, Owner _go, float _timer);
  static void Static_RunIntFunctionForSeconds(const IntDelegate& fun, int i, Owner _go, float _timer);
  void RunIntFunctionForSeconds(const IntDelegate& fun, int i, Owner _go, float _timer);

  // One call after _timer fixed steps, when the owner still lives; 0 or below calls at once.
  static void Static_RunFunctionForFixed(const VoidDelegate& fun, Owner _go, int _timer);
  void RunFunctionForFixed(const VoidDelegate& fun, Owner _go, int _timer);

  // Calls _fun at once unless it is cooling down; it then cools down for _timer seconds of scaled time, and
  // calls in that time are ignored. _timer 0: always called.
  static void Static_CoolDownFun(const VoidDelegate& _fun, float _timer);
  void CoolDownFun(const VoidDelegate& _fun, float _timer);

  // After delay seconds (when the owner still lives) _fun receives, each frame, the value from startValue to
  // endValue over dur seconds, shaped by the curve when one is given; _endFun runs once at the end unless the
  // record loops. Scaled time unless isIgnoreTime. Replaces.
  static void static_ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go,
                                      float startValue, float endValue, float dur, float delay,
                                      const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  void ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go, float startValue,
                        float endValue, float dur, float delay, const motion::Curve* curve, bool isLoop,
                        bool isIgnoreTime);
  // The same for a progress from 0 to 1, handed out as each frame's change.
  static void static_DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go, float dur,
                                   float delay, const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  void DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go, float dur, float delay,
                     const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  static void Static_RemoveProgressFunction(const FloatDelegate& fun);
  void RemoveProgressFunction(const FloatDelegate& fun);
  static void Static_RemoveDeltaFunction(const FloatDelegate& fun);
  void RemoveDeltaFunction(const FloatDelegate& fun);

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  template <class Delegate>
  using Table = OrderedTable<Delegate, std::shared_ptr<LoopFunction>>;
  using ProgressTable = OrderedTable<FloatDelegate, std::shared_ptr<::ProgressFunction>>;

  void walkLoops();
  void walkPerFrame();
  void walkUnscaled();
  void walkInfiniteDelays();
  void walkIndexed();
  void advanceProgress(ProgressTable& table, bool handsOutDelta);

  void storeProgress(ProgressTable& table, const FloatDelegate& fun, const VoidDelegate& endFun, Owner owner,
                     float from, float to, float dur, float delay, const motion::Curve* curve, bool isLoop,
                     bool isIgnoreTime);

  engine::Routine callAfterFixedSteps(VoidDelegate fun, Owner owner, int steps);
  engine::Routine coolDown(VoidDelegate fun, float seconds);

  std::vector<VoidDelegate> m_funList;
  Table<VoidDelegate> m_LoopFun;
  Table<VoidDelegate> m_LoopFunUpdate;
  Table<VoidDelegate> m_LoopFunUnscaledTime;
  OrderedTable<VoidDelegate, std::shared_ptr<InfiniteDelayFunction>> m_InfiniteDelayFunction;
  Table<IntDelegate> m_LoopFunIndex;
  ProgressTable m_ProgressFunction;
  ProgressTable m_DeltaFunction;
};
