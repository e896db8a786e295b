#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AdPresenter.h"
#include "platform/services/AdScenario.h"

// The machinery the simulated ad networks share: their scenario and its seeded fill draw, timers on a clock,
// and the hand-off of notices to the listeners' thread. Used from the main thread, except that notices may be
// posted from threads of their own.
namespace services {

class SimAdCore {
 public:
  using Clock = std::function<double()>;
  // Hands a notice to the thread that runs listeners; the default posts it to mainThreadQueue().
  using Dispatch = std::function<void(std::function<void()>)>;

  explicit SimAdCore(AdScenario scenario);
  ~SimAdCore();
  SimAdCore(const SimAdCore&) = delete;
  SimAdCore& operator=(const SimAdCore&) = delete;

  AdScenario& scenario() { return scenario_; }
  // Seconds on a monotonic clock; the default is the engine's unscaled time.
  void setClock(Clock clock);
  void setDispatch(Dispatch dispatch);
  // Notices are posted from a thread of this network's own, as a phone's ad service calls back from its
  // threads: one posting thread, so they keep the order they were sent in.
  void setNoticesFromThreads(bool fromThreads);
  // The presenter full-screen ads are shown on; none set: a scripted one of its own.
  void setPresenter(AdPresenter* presenter);
  AdPresenter& presenter();

  // The script of the next load of a unit: a queued one first, then the unit's, then the default.
  AdUnitScript takeLoadScript(const std::string& unitId);
  bool drawFill(const AdUnitScript& script);

  // Runs `action` from update() once `seconds` have passed on the clock, in due order.
  void after(double seconds, std::function<void()> action);
  // Sends a notice; it runs where the dispatch puts it, unless this network is gone by then.
  void notify(std::function<void()> notice);
  // Expires when this network is destroyed: objects it handed out check it before they reach back to it.
  std::weak_ptr<int> life() const { return life_; }
  // Runs the actions that are due, then waits until the posting thread has handed on every notice sent so far.
  void update();
  // Ends the posting thread after it handed on what waits. Networks call it first in their destructor, so
  // that no notice runs while their members go.
  void stopThread();
  // Calls update() once per frame (LateUpdate phase, after the main-thread drain added before it) until
  // this network is destroyed.
  void installFrameHook(const std::string& key);

 private:
  struct Timer {
    double due;
    long order;
    std::function<void()> action;
  };

  AdScenario scenario_;
  Clock clock_;
  Dispatch dispatch_;
  bool fromThreads_ = false;
  AdPresenter* presenter_ = nullptr;
  ScriptedPresenter ownPresenter_;
  std::mt19937 random_;
  std::vector<Timer> timers_;
  long timerOrder_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  // The posting thread and what it has still to hand on.
  void postingLoop();
  void flushThread();
  std::mutex threadMutex_;
  std::condition_variable threadWake_;
  std::condition_variable threadIdle_;
  std::deque<std::function<void()>> toPost_;
  bool posting_ = false;
  bool stopping_ = false;
  std::thread thread_;
  std::string hookKey_;
};

}  // namespace services
