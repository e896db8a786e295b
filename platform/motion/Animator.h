#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/motion/Listeners.h"

namespace motion {

// The animator stand-in: named integer and bool parameters, and a looping state clock that
// sends a notice each time a loop of the current state ends.
class Animator {
 public:
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;  // 0 when never set
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;  // false when never set

  // Starts a state whose loop lasts `loopSeconds` (0 or less: no loop notices).
  void play(std::string_view state, float loopSeconds);
  const std::string& state() const { return state_; }
  // A state is set: advance() moves its clock.
  bool isRunning() const { return !state_.empty(); }
  double stateTime() const { return time_; }
  int loopsDone() const { return loops_; }

  void setSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
  float speed() const { return speed_; }

  // The listener gets the state's name and the count of loops done, from 1.
  int addLoopListener(std::function<void(const std::string&, int)> fn) { return onLoop_.add(std::move(fn)); }
  void removeLoopListener(int id) { onLoop_.remove(id); }

  // Called by each play(), so that whoever advances the animator knows it has work again.
  void setOnWake(std::function<void()> wake) { wake_ = std::move(wake); }

  void advance(double dt);

 private:
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, bool, std::less<>> bools_;
  Listeners<const std::string&, int> onLoop_;
  std::function<void()> wake_;
  std::string state_;
  double loopLength_ = 0.0;
  double time_ = 0.0;
  unsigned generation_ = 0;
  int loops_ = 0;
  float speed_ = 1.0f;
};

}  // namespace motion
