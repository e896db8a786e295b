/*
 * Builds a timeline and plays the stretch between two playhead positions. Tweens and callbacks
 * enter through place(), which keeps items_ sorted by start time and lengthens the pass to hold
 * them. sweep() depends on that order to run items in sequence and to stop early.
 */
#include "platform/motion/Sequence.h"

#include <algorithm>

namespace motion {

void Sequence::place(Item item) {
  item.start = std::max(item.start, 0.0);
  setPassDuration(std::max(passDuration(), item.start + item.length));
  // The search goes past equal starts, so items with the same start stay in the order they were
  // added.
  const auto at =
      std::upper_bound(items_.begin(), items_.end(), item.start, [](double t, const Item& i) { return t < i.start; });
  items_.insert(at, std::move(item));
}

Sequence& Sequence::insert(double at, std::unique_ptr<Tween> tween) {
  if (!tween) return *this;
  // A tween inside a timeline cannot loop for ever: the timeline needs its length.
  if (tween->loops() < 0) tween->setLoops(1, tween->loopType());
  // A timeline of one object's motions is killed with that object's motions.
  if (target() == 0 && tween->target() != 0) setTarget(tween->target());
  Item item;
  item.start = std::max(at, 0.0);
  // Measured after the endless loop is cut to one pass, and kept as it is from here on.
  item.length = tween->totalDuration();
  item.tween = std::move(tween);
  // Set here and not in place(), so a callback added between append() and join() does not move the
  // joined tween.
  lastStart_ = item.start;
  place(std::move(item));
  return *this;
}

Sequence& Sequence::append(std::unique_ptr<Tween> tween) {
  return insert(passDuration(), std::move(tween));
}

Sequence& Sequence::join(std::unique_ptr<Tween> tween) {
  return insert(lastStart_, std::move(tween));
}

Sequence& Sequence::appendInterval(double seconds) {
  if (seconds > 0.0) setPassDuration(passDuration() + seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
  return insertCallback(passDuration(), std::move(callback));
}

Sequence& Sequence::insertCallback(double at, std::function<void()> callback) {
  if (!callback) return *this;
  Item item;
  item.start = at;
  item.callback = std::move(callback);
  place(std::move(item));
  return *this;
}

void Sequence::sweep(double from, double to, bool forward, bool includeStart) {
  if (to > from || (to == from && forward)) {
    for (Item& item : items_) {
      // Items are sorted by start, so all later ones lie beyond the playhead too.
      if (item.start > to) break;
      const double end = item.start + item.length;
      if (item.callback) {
        // The range leaves out its start: a callback at 1.0 runs in the sweep from 0.5 to 1.0, not
        // again from 1.0 to 1.5.
        if (item.start > from || (includeStart && item.start == from)) item.callback();
      } else if (end >= from) {
        // Capped at the item's length: a tween from 0 to 1 swept from 0.5 to 1.5 lands on 1.
        item.tween->seekLocal(std::min(to - item.start, item.length));
        const bool endReached = end > from || (includeStart && end == from);
        if (endReached && end <= to && item.tween->targetAlive()) item.tween->fireOnComplete();
      }
      // A callback may have ended this sequence, and the remaining items must then stay untouched.
      if (isDone()) return;
    }
    return;
  }
  // Backward, latest items first, so that the earliest tween of a property has the last word.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = *it;
    if (item.start > from) continue;
    if (item.callback) {
      // Here the range leaves out from, so a callback at the turning point, run on the way
      // forward, does not run twice.
      if (item.start >= to && item.start < from) item.callback();
    } else if (item.start + item.length >= to) {
      item.tween->seekLocal(std::max(to - item.start, 0.0));
    }
    if (isDone()) return;
  }
}

}  // namespace motion
