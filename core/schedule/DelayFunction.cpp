#include "core/schedule/DelayFunction.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace {

engine::Handle<DelayFunction>& instanceHandle() {
  static engine::Handle<DelayFunction> instance;
  return instance;
}

// A timed-loop entry calling fun (a plain or an indexed callback): calls left (below 1: endless), the period,
// and the seconds until the first call.
template <class Fun>
std::shared_ptr<LoopFunction> timedLoop(const Fun& fun, DelayDelegates::Owner owner, int calls, float cycle,
                                        float delayStart) {
  auto entry = std::make_shared<LoopFunction>();
  if constexpr (std::is_same_v<Fun, DelayDelegates::IntDelegate>)
    entry->Intfun = fun;
  else
    entry->fun = fun;
  entry->m_obj = std::move(owner);
  entry->m_timer = calls;
  entry->m_cycle = cycle;
  entry->m_index = delayStart;
  return entry;
}

}  // namespace

DelayFunction* DelayFunction::getInstance() {
  return instanceHandle().get();
}

void DelayFunction::awake() {
  instanceHandle() = this;
  object().setSurvivesSceneLoad();
}

void DelayFunction::onDestroy() {
  // The progress and delta records stay: only the walked tables end with the scheduler.
  m_funList.clear();
  m_LoopFun.clear();
  m_LoopFunUpdate.clear();
  m_LoopFunUnscaledTime.clear();
  m_InfiniteDelayFunction.clear();
  m_LoopFunIndex.clear();
}

// --- timed loops -----------------------------------------------------------------------------------------

void DelayFunction::RunFunctionLoop(const VoidDelegate& fun, Owner _go, float _timer, float delayStart) {
  m_LoopFun.put(fun, timedLoop(fun, _go, -1, _timer, delayStart));
}

void DelayFunction::RunFunctionLoopCallBack(const VoidDelegate& fun, Owner _go, int _timer, float _cycle,
                                            float delayStart, const VoidDelegate& callBack) {
  if (_timer <= 0) {
    callBack.call();
    return;
  }
  auto entry = timedLoop(fun, _go, _timer, _cycle, delayStart);
  entry->m_callback = callBack;
  m_LoopFun.put(fun, std::move(entry));
}

void DelayFunction::RunFunctionLoopCallBackParameter(const VoidDelegate& fun, Owner _go, int _timer, float _cycle,
                                                     float delayStart, const ObjectDelegate& callBack,
                                                     std::any parameter) {
  if (_timer <= 0) {
    callBack.call(std::move(parameter));
    return;
  }
  auto entry = timedLoop(fun, _go, _timer, _cycle, delayStart);
  entry->m_objectCallbacl = callBack;
  entry->m_parameter = std::move(parameter);
  m_LoopFun.put(fun, std::move(entry));
}

void DelayFunction::RunFunctionLoopCallBackIndex(const IntDelegate& fun, Owner _go, int _timer, float _cycle,
                                                 float delayStart, const VoidDelegate& callBack) {
  if (_timer <= 0) {
    callBack.call();
    return;
  }
  if (_cycle <= 0) {
    for (int i = 0; i < _timer; ++i) fun.call(i);
    callBack.call();
    return;
  }
  auto entry = timedLoop(fun, _go, _timer, _cycle, delayStart);
  entry->m_callback = callBack;
  m_LoopFunIndex.put(fun, std::move(entry));
}

void DelayFunction::RemoveRunFunctionLoop(const VoidDelegate& fun) {
  m_LoopFun.erase(fun);
}

void DelayFunction::RemoveFunctionLoopCallBackIndex(const IntDelegate& fun) {
  m_LoopFunIndex.erase(fun);
}

// --- per-frame loops -------------------------------------------------------------------------------------

void DelayFunction::RunFunctionLoopUpdate(const VoidDelegate& _fun, Owner _go, int _timer) {
  auto entry = std::make_shared<LoopFunction>();
  entry->fun = _fun;
  entry->m_obj = _go;
  entry->m_cycle = static_cast<float>(_timer);
  m_LoopFunUpdate.put(_fun, std::move(entry));
}

void DelayFunction::RunFunctionLoopUpdate2(const VoidDelegate& _fun, Owner _go, int _timer) {
  if (!m_LoopFunUpdate.contains(_fun)) RunFunctionLoopUpdate(_fun, _go, _timer);
}

void DelayFunction::RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
  m_LoopFunUpdate.erase(_fun);
}

bool DelayFunction::IsRunFunctionLoopUpdate(const VoidDelegate& _fun) const {
  return m_LoopFunUpdate.contains(_fun);
}

// --- one-shots -------------------------------------------------------------------------------------------

void DelayFunction::RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, Owner _go, float _timer) {
  if (_timer == 0) {
    fun.call();
    return;
  }
  auto entry = std::make_shared<LoopFunction>();
  entry->fun = fun;
  entry->m_obj = _go;
  entry->m_cycle = _timer;
  m_LoopFunUnscaledTime.put(fun, std::move(entry));
}

void DelayFunction::RunFunctionInfiniteDelay(const VoidDelegate& _fun, Owner _go, float _delay) {
  const double invokeTime = engine::time::time() + _delay;
  if (auto* existing = m_InfiniteDelayFunction.find(_fun)) {
    (*existing)->InvokeTime = invokeTime;
    return;
  }
  m_InfiniteDelayFunction.put(_fun, std::make_shared<InfiniteDelayFunction>(
                                        InfiniteDelayFunction{.fun = _fun, .InvokeTime = invokeTime, .m_obj = _go}));
}

// Each one-off wait is the engine's timed call: a routine's place in the frame without a routine's frame.
void DelayFunction::RunFunctionForSeconds(const VoidDelegate& fun, Owner _go, float _timer) {
  callAfterSeconds(_timer, VoidDelegate(fun), _go);
}

void DelayFunction::RunFunctionForSeconds(VoidDelegate&& fun, Owner _go, float _timer) {
  callAfterSeconds(_timer, std::move(fun), _go);
}

void DelayFunction::RunIntFunctionForSeconds(const IntDelegate& fun, int i, Owner _go, float _timer) {
  // Keyless: these waits are never looked up again.
  auto call = VoidDelegate::keyed("RunIntFunctionForSeconds", [fun, i] { fun.call(i); });
  callAfterSeconds(_timer, std::move(call), _go);
}

engine::Routine DelayFunction::callAfterFixedSteps(VoidDelegate fun, Owner owner, int steps) {
  for (int i = 0; i < steps; ++i) co_await engine::nextFixedStep();
  if (owner.alive()) fun.call();
}

void DelayFunction::RunFunctionForFixed(const VoidDelegate& fun, Owner _go, int _timer) {
  startRoutine(callAfterFixedSteps(fun, _go, _timer));
}

engine::Routine DelayFunction::coolDown(VoidDelegate fun, float seconds) {
  co_await engine::waitSeconds(seconds);
  if (auto it = std::find(m_funList.begin(), m_funList.end(), fun); it != m_funList.end()) m_funList.erase(it);
}

void DelayFunction::CoolDownFun(const VoidDelegate& _fun, float _timer) {
  if (_timer == 0) {
    _fun.call();
    return;
  }
  if (std::find(m_funList.begin(), m_funList.end(), _fun) != m_funList.end()) return;
  _fun.call();
  m_funList.push_back(_fun);
  startRoutine(coolDown(_fun, _timer));
}

// --- progress and delta records ----------------------------------------------------------------------------

void DelayFunction::storeProgress(ProgressTable& table, const FloatDelegate& fun, const VoidDelegate& endFun,
                                  Owner owner, float from, float to, float dur, float delay, const motion::Curve* curve,
                                  bool isLoop, bool isIgnoreTime) {
  auto record = std::make_shared<::ProgressFunction>();
  record->fun = fun;
  record->endfun = endFun;
  record->m_obj = owner;
  record->value0 = from;
  record->value1 = to;
  record->duration = dur;
  record->delta = to - from;
  record->isloop = isLoop;
  record->isIgnoreTime = isIgnoreTime;
  if (curve) record->curve = *curve;
  record->isCurve = curve != nullptr;
  // Stored once the delay is over, through a one-shot wait of the same owner.
  auto store = VoidDelegate::keyed("storeProgress", [&table, record] {
    record->time = engine::time::time();
    record->endtime = record->time + record->duration;
    record->unscaledStart = engine::time::unscaledTime();
    record->Progress = 0;
    table.put(record->fun, record);
  });
  RunFunctionForSeconds(std::move(store), owner, delay);
}

void DelayFunction::ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go,
                                     float startValue, float endValue, float dur, float delay,
                                     const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  storeProgress(m_ProgressFunction, _fun, _endFun, _go, startValue, endValue, dur, delay, curve, isLoop, isIgnoreTime);
}

void DelayFunction::DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, Owner _go, float dur,
                                  float delay, const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  storeProgress(m_DeltaFunction, _fun, _endFun, _go, 0.0f, 1.0f, dur, delay, curve, isLoop, isIgnoreTime);
}

void DelayFunction::RemoveProgressFunction(const FloatDelegate& fun) {
  m_ProgressFunction.erase(fun);
}

void DelayFunction::RemoveDeltaFunction(const FloatDelegate& fun) {
  m_DeltaFunction.erase(fun);
}
