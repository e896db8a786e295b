/*
 * Runs countdowns kept by value in one static vector. StartTimer appends an entry, Update advances
 * the entries and erases the finished ones, and the functions taking an id only flip flags that
 * Update acts on later. Callbacks run inside that walk and may grow the vector, so callers hold
 * ids, not pointers.
 */
#include "core/schedule/Timer.h"

#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

std::vector<Timer> Timer::_timerList;
int Timer::_timerId = 0;
int Timer::_enumTimer = -1;

const engine::ResetHook Timer::resetHook_{"core.Timer", engine::ResetLayer::Core, [] { Reset(); }};

Timer::Timer(double durtime, std::function<void()> callback, int id)
    : _durtime(durtime), _callback(std::move(callback)), _id(id) {}

int Timer::StartTimer(double durtime, std::function<void()> callback) {
  const int id = _timerId++;
  _timerList.emplace_back(durtime, std::move(callback), id);
  return id;
}

Timer* Timer::find(int id) {
  for (Timer& t : _timerList)
    if (t._id == id) return &t;
  return nullptr;
}

void Timer::PauseTimer(int id) {
  if (Timer* t = find(id)) t->_onOff(false);
}

void Timer::ResumeTimer(int id) {
  if (Timer* t = find(id)) t->_onOff(true);
}

void Timer::StopTimer(int id) {
  if (Timer* t = find(id)) t->_stop();
}

void Timer::Update(double dt) {
  // By index from the end: a callback may start timers (appended past the walk) or stop others.
  for (std::size_t i = _timerList.size(); i-- > 0;) {
    // A callback that empties the list, for example through Reset, leaves the index past its end.
    if (i >= _timerList.size()) continue;
    _enumTimer = _timerList[i]._id;
    _timerList[i]._update(dt);
    if (i < _timerList.size() && _timerList[i]._IsFulled)
      _timerList.erase(_timerList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  _enumTimer = -1;
}

void Timer::_update(double dt) {
  // A paused timer gains no time, so once resumed it needs just the rest of its duration.
  if (!_isWorking || _IsFulled) return;
  _curtime += dt;
  if (_curtime < _durtime) return;
  // Both flags are set before the callback runs: it may move this timer, so no member is touched
  // afterwards.
  _isWorking = false;
  _IsFulled = true;
  // A copy: the callback may start timers, which can move this one in the list.
  if (std::function<void()> callback = _callback) callback();
  engine::logInfo("FinishTimer:" + std::to_string(_timerList.size()));
}

std::size_t Timer::Count() {
  return _timerList.size();
}

void Timer::Reset() {
  _timerList.clear();
  _timerId = 0;
  _enumTimer = -1;
}
