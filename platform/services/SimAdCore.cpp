/*
 * Runs delayed actions for simulated ad networks and passes their notices on to listeners. after()
 * fills a timer list that update() empties as actions fall due. notify() wraps a notice in a
 * lifetime check and dispatches it directly or through one posting thread. That thread shares its
 * queue and flags under threadMutex_; the timers, scenario and random generator have no lock and
 * belong to the calling thread.
 */
#include "platform/services/SimAdCore.h"

#include "platform/engine/Frame.h"
#include "platform/engine/Time.h"
#include "platform/services/MainThreadQueue.h"

#include <algorithm>

namespace services {

SimAdCore::SimAdCore(AdScenario scenario)
    : scenario_(std::move(scenario)),
      clock_([] { return engine::time::unscaledTime(); }),
      dispatch_([](std::function<void()> notice) { mainThreadQueue().post(std::move(notice)); }),
      random_(scenario_.seed) {}

SimAdCore::~SimAdCore() {
  // The hook captures this object, so it is removed before anything else goes.
  if (!hookKey_.empty()) engine::removeFrameHook(engine::FramePhase::LateUpdate, hookKey_);
  stopThread();
  // Notices already dispatched but not yet run find their weak pointer expired and do nothing.
  life_.reset();
}

void SimAdCore::stopThread() {
  {
    std::lock_guard lock(threadMutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
  }
  threadWake_.notify_all();
  thread_.join();
  std::lock_guard lock(threadMutex_);
  // Reset so that a later notify() can start a fresh thread that does not stop at once.
  stopping_ = false;
}

void SimAdCore::postingLoop() {
  std::unique_lock lock(threadMutex_);
  for (;;) {
    threadWake_.wait(lock, [this] { return stopping_ || !toPost_.empty(); });
    // Tests the queue rather than the stop flag, so notices still waiting are handed on before the
    // thread ends.
    if (toPost_.empty()) return;
    std::function<void()> next = std::move(toPost_.front());
    toPost_.pop_front();
    // Marks the notice that has left the queue but is still being dispatched; without it
    // flushThread() could return too early.
    posting_ = true;
    lock.unlock();
    next();
    lock.lock();
    posting_ = false;
    if (toPost_.empty()) threadIdle_.notify_all();
  }
}

void SimAdCore::flushThread() {
  std::unique_lock lock(threadMutex_);
  threadIdle_.wait(lock, [this] { return toPost_.empty() && !posting_; });
}

void SimAdCore::setClock(Clock clock) {
  clock_ = std::move(clock);
}

void SimAdCore::setDispatch(Dispatch dispatch) {
  dispatch_ = std::move(dispatch);
}

void SimAdCore::setNoticesFromThreads(bool fromThreads) {
  fromThreads_ = fromThreads;
}

void SimAdCore::setPresenter(AdPresenter* presenter) {
  presenter_ = presenter;
}

AdPresenter& SimAdCore::presenter() {
  return presenter_ ? *presenter_ : ownPresenter_;
}

AdUnitScript SimAdCore::takeLoadScript(const std::string& unitId) {
  auto queued = scenario_.nextLoads.find(unitId);
  if (queued != scenario_.nextLoads.end() && !queued->second.empty()) {
    AdUnitScript script = std::move(queued->second.front());
    queued->second.pop_front();
    return script;
  }
  return scenario_.standing(unitId);
}

bool SimAdCore::drawFill(const AdUnitScript& script) {
  // Rates of 1 and above or 0 and below use no random number, so such units do not shift the
  // seeded sequence for others.
  if (script.fillRate >= 1) return true;
  if (script.fillRate <= 0) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < script.fillRate;
}

void SimAdCore::after(double seconds, std::function<void()> action) {
  timers_.push_back({clock_() + std::max(0.0, seconds), timerOrder_++, std::move(action)});
}

void SimAdCore::notify(std::function<void()> notice) {
  std::weak_ptr<int> life = life_;
  auto guarded = [life, notice = std::move(notice)] {
    if (life.lock()) notice();
  };
  if (!fromThreads_) {
    dispatch_(std::move(guarded));
    return;
  }
  {
    std::lock_guard lock(threadMutex_);
    // The dispatch is copied with the notice, so a later setDispatch() affects only notices sent
    // after it.
    toPost_.push_back([dispatch = dispatch_, guarded = std::move(guarded)]() mutable { dispatch(std::move(guarded)); });
    if (!thread_.joinable()) thread_ = std::thread([this] { postingLoop(); });
  }
  threadWake_.notify_one();
}

void SimAdCore::update() {
  double now = clock_();
  std::vector<Timer> due;
  auto split = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > now; });
  // Due timers leave the list before they run, because an action may call after() and grow it. An
  // action added with 0 seconds waits for the next update().
  due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
  timers_.erase(split, timers_.end());
  // Equal due times fall back to the order of the after() calls.
  std::sort(due.begin(), due.end(),
            [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Timer& timer : due) timer.action();
  flushThread();
}

void SimAdCore::installFrameHook(const std::string& key) {
  hookKey_ = key;
  engine::addFrameHook(engine::FramePhase::LateUpdate, key, [this] { update(); });
}

}  // namespace services
