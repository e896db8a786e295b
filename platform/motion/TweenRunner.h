#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/motion/Motion.h"

namespace motion {

// Owns the running motions and advances them once per frame, in the order they were played.
// Motions played from a callback during advance() begin with the next advance(). A finished or
// killed motion's handle reads as inactive at once.
class TweenRunner {
 public:
  TweenRunner() = default;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Takes the motion and returns it for setup; its handle() is now set. The reference is only
  // good until the motion ends: keep the handle, not the reference.
  Motion& play(std::unique_ptr<Motion> motion);
  template <class M>
  M& play(std::unique_ptr<M> motion) {
    M& ref = *motion;
    play(std::unique_ptr<Motion>(std::move(motion)));
    return ref;
  }

  // Scaled motions move by scaledDt, unscaled ones by unscaledDt.
  void advance(double scaledDt, double unscaledDt);

  bool isActive(TweenHandle handle) const;
  Motion* find(TweenHandle handle);

  // Each kill returns how many motions it stopped. With complete set, a motion first jumps to
  // its end (final values, passed callbacks, onComplete); without, nothing more is called.
  bool kill(TweenHandle handle, bool complete = false);
  int killById(std::string_view id, bool complete = false);
  int killByTarget(TargetKey target, bool complete = false);
  void killAll(bool complete = false);

  std::size_t activeCount() const { return active_; }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    Motion* motion = nullptr;
  };

  void stop(Motion& motion, bool complete);
  void release(Motion& motion);
  template <class Match>
  int killWhere(Match match, bool complete);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::unique_ptr<Motion>> running_;
  std::vector<std::unique_ptr<Motion>> incoming_;  // played during advance()
  std::size_t active_ = 0;
  bool advancing_ = false;
};

}  // namespace motion
