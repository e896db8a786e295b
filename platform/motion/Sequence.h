#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/Tween.h"

namespace motion {

// Tweens and callbacks placed on one timeline. The sequence owns its tweens and drives them by
// position: a large step still lands every tween it passes on its end value, in timeline order,
// and every callback it passes runs once, in order. Callbacks run when the playhead crosses them
// in either direction (a yoyo pass runs them again on its way back). A sequence without a target
// takes the target of the first tween placed in it that has one, so that killing an object's
// motions kills the timelines of its motions too.
class Sequence final : public Motion {
 public:
  Sequence() : Motion(Ease::Linear) {}

  // At the current end of the timeline.
  Sequence& append(std::unique_ptr<Tween> tween);
  // Beside the last appended or inserted tween: starts with it.
  Sequence& join(std::unique_ptr<Tween> tween);
  // At a time from the start of the timeline; the timeline grows to hold it.
  Sequence& insert(double at, std::unique_ptr<Tween> tween);
  // Empty time at the end of the timeline.
  Sequence& appendInterval(double seconds);
  Sequence& appendCallback(std::function<void()> callback);
  Sequence& insertCallback(double at, std::function<void()> callback);

  bool empty() const { return items_.empty(); }

 private:
  struct Item {
    double start = 0.0;
    double length = 0.0;  // a tween's delay and passes
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
  };

  void place(Item item);
  void sweep(double from, double to, bool forward, bool includeStart) override;

  std::vector<Item> items_;  // by start time; equal starts keep the order they were added in
  double lastStart_ = 0.0;
};

}  // namespace motion
