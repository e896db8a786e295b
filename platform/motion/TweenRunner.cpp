#include "platform/motion/TweenRunner.h"

#include <algorithm>

namespace motion {

Motion& TweenRunner::play(std::unique_ptr<Motion> motion) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Motion& ref = *motion;
  slots_[slot].motion = &ref;
  ref.handle_ = {slot, slots_[slot].generation};
  ++active_;
  (advancing_ ? incoming_ : running_).push_back(std::move(motion));
  return ref;
}

void TweenRunner::release(Motion& motion) {
  const TweenHandle h = motion.handle_;
  if (h.generation == 0 || h.slot >= slots_.size() || slots_[h.slot].generation != h.generation) return;
  Slot& slot = slots_[h.slot];
  slot.motion = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(h.slot);
  --active_;
}

void TweenRunner::advance(double scaledDt, double unscaledDt) {
  advancing_ = true;
  // Motions played meanwhile go to incoming_ and none leaves running_ before the loop ends, so its range holds.
  for (const std::unique_ptr<Motion>& entry : running_) {
    Motion& motion = *entry;
    if (!motion.isDone()) motion.advance(motion.timeSource() == TimeSource::Scaled ? scaledDt : unscaledDt);
    if (motion.isDone()) release(motion);
  }
  advancing_ = false;
  // A motion can end after its turn (a later one's callback kills it directly, or it was played and ended
  // within this advance): its slot is given back before the motion is freed, so no handle reaches it.
  auto finished = [this](const std::unique_ptr<Motion>& m) {
    if (!m->isDone()) return false;
    release(*m);
    return true;
  };
  std::erase_if(running_, finished);
  for (auto& motion : incoming_) {
    if (!finished(motion)) running_.push_back(std::move(motion));
  }
  incoming_.clear();
}

bool TweenRunner::isActive(TweenHandle handle) const {
  if (handle.generation == 0 || handle.slot >= slots_.size()) return false;
  const Slot& slot = slots_[handle.slot];
  return slot.generation == handle.generation && slot.motion && !slot.motion->isDone();
}

Motion* TweenRunner::find(TweenHandle handle) {
  return isActive(handle) ? slots_[handle.slot].motion : nullptr;
}

void TweenRunner::stop(Motion& motion, bool complete) {
  if (motion.isDone()) return;
  if (complete) motion.complete();
  if (!motion.isDone()) motion.kill();
  release(motion);
}

bool TweenRunner::kill(TweenHandle handle, bool complete) {
  Motion* motion = find(handle);
  if (!motion) return false;
  stop(*motion, complete);
  return true;
}

template <class Match>
int TweenRunner::killWhere(Match match, bool complete) {
  // Completing runs callbacks, which may play or kill motions: collect first, then stop.
  std::vector<TweenHandle> hits;
  for (const auto* list : {&running_, &incoming_}) {
    for (const auto& motion : *list) {
      if (match(*motion) && !motion->isDone()) hits.push_back(motion->handle());
    }
  }
  int stopped = 0;
  for (const TweenHandle h : hits) stopped += kill(h, complete) ? 1 : 0;
  return stopped;
}

int TweenRunner::killById(std::string_view id, bool complete) {
  if (id.empty()) return 0;
  return killWhere([id](const Motion& m) { return m.id() == id; }, complete);
}

int TweenRunner::killByTarget(TargetKey target, bool complete) {
  if (target == 0) return 0;
  return killWhere([target](const Motion& m) { return m.target() == target; }, complete);
}

void TweenRunner::killAll(bool complete) {
  killWhere([](const Motion&) { return true; }, complete);
}

}  // namespace motion
