#pragma once

#include <any>
#include <functional>
#include <memory>

// One-shot and repeating SDK timers in scaled game time (they pause while the time scale is 0), on core's
// DelayFunction scheduler, with the owner object "Timers" (kept across scene loads; made, with a scheduler
// when the game has none, on first use). Each firing hands its callback to the main-thread queue
// (QuorbisSDK::ExecuteInUpdate), so it runs at the next frame's drain, never inside In.
//
// The returned timer is shared: the scheduler keeps it alive until its last firing, whether or not the caller
// keeps it. Cancel stops it for good: no callback of it runs afterwards, a firing already queued included.
// Scheduling, firing and cancelling never throw; failures are reported through CommFun::OnError with 10009.
// Main thread only.
class vp_Timer : public std::enable_shared_from_this<vp_Timer> {
 public:
  using Callback = std::function<void()>;
  using ArgCallback = std::function<void(const std::any&)>;
  using DestoryCallback = std::function<void(vp_Timer&)>;

  // Calls callback `iterations` times, at delay + k x step seconds (k from 0), step = interval when it is not
  // 0, else delay. nullptr (and error 10009) when iterations is below 1 or scheduling failed.
  static std::shared_ptr<vp_Timer> In(float delay, Callback callback, int iterations = 1, float interval = 0);
  // The same with a callback taking the argument.
  static std::shared_ptr<vp_Timer> In(float delay, ArgCallback callback, std::any arguments, int iterations = 1,
                                      float interval = 0);
  // Nothing for a missing timer.
  static void Cancel(const std::shared_ptr<vp_Timer>& timer);

  void Cancel();
  // Runs once when the timer ends: after its last firing, or at Cancel.
  void RegisterDestoryCallBack(DestoryCallback callback);
  void CancelInvoke() {}

  // The timer's id (CommFun::nextSid at creation).
  int sid() const { return sid_; }
  // Not cancelled, and firings left.
  bool Active() const { return !cancelled_ && firingsLeft_ > 0; }
  int firingsLeft() const { return firingsLeft_; }

  vp_Timer(Callback function, ArgCallback argFunction, std::any arguments, int iterations);

 private:
  static std::shared_ptr<vp_Timer> schedule(float delay, Callback function, ArgCallback argFunction, std::any arguments,
                                            int iterations, float interval);
  void fire();
  void end();

  Callback m_Function;
  ArgCallback m_ArgFunction;
  std::any m_Arguments;
  DestoryCallback onDestoryCallback;
  int sid_ = 0;
  int firingsLeft_ = 0;
  bool cancelled_ = false;
  bool ended_ = false;
};
