#pragma once

#include <functional>
#include <vector>
#include "platform/engine/Reset.h"

// Plain timers in one list that their owner advances with Update(dt) each frame.
class Timer {
 public:
  Timer(double durtime, std::function<void()> callback, int id);

  // Starts a timer and returns its id (ids count up from 0).
  static int StartTimer(double durtime, std::function<void()> callback);
  // The first timer with that id; an unknown id does nothing. A stopped timer goes on the next Update,
  // without its callback.
  static void PauseTimer(int id);
  static void ResumeTimer(int id);
  static void StopTimer(int id);
  // Advances every timer, from the last started to the first, and drops the finished ones.
  static void Update(double dt);

  static std::size_t Count();

  void _update(double dt);
  void _onOff(bool isOn) { _isWorking = isOn; }
  void _stop() { _IsFulled = true; }

  int id() const { return _id; }
  bool finished() const { return _IsFulled; }

 private:
  // Back to the state of a new run; run by engine::reset().
  static void Reset();
  static const engine::ResetHook resetHook_;
  static Timer* find(int id);

  double _curtime = 0;
  double _durtime = 10;
  std::function<void()> _callback;
  int _id = -1;
  bool _isWorking = true;
  bool _IsFulled = false;

  static std::vector<Timer> _timerList;
  static int _timerId;
  static int _enumTimer;  // id of the timer being advanced, -1 otherwise
};
