// The scheduler's frame: five tables walked in a fixed order, then the progress and delta records.
//
// Each walk goes over a snapshot of its table taken when the walk begins (OrderedTable::walk), so an entry added
// during a walk is first seen by that table's next walk, while one added to a table not yet walked this frame is
// seen in this frame. A key no longer in the table when its turn comes is skipped. Records are shared, so a call
// that replaces or removes its own entry leaves the record being worked on intact. Most tables are empty in most
// frames; their walks end before taking a snapshot.
#include <utility>

#include "core/schedule/DelayFunction.h"
#include "platform/engine/Time.h"

namespace {

template <class Delegate>
bool ownerAlive(const DelayDelegates::Owner& owner, const Delegate& fun) {
  return owner.alive() && fun.alive();
}

}  // namespace

void DelayFunction::update() {
  walkLoops();
  walkPerFrame();
  walkUnscaled();
  walkInfiniteDelays();
  walkIndexed();
  advanceProgress(m_ProgressFunction, false);
  advanceProgress(m_DeltaFunction, true);
}

void DelayFunction::walkLoops() {
  if (m_LoopFun.empty()) return;
  const float dt = engine::time::deltaTime();
  m_LoopFun.walk([&](const auto& standing) {
    const auto& key = standing->key;
    auto* found = &standing->value;
    std::shared_ptr<LoopFunction> entry = *found;
    if (!ownerAlive(entry->m_obj, entry->fun)) {
      m_LoopFun.erase(key);
      return;
    }
    entry->m_index -= dt;
    if (entry->m_index > 0) return;
    // The overshoot carries over, so the calls stay on the period's grid.
    entry->m_index += entry->m_cycle;
    entry->fun.call();
    if (entry->m_timer >= 1 && --entry->m_timer == 0) {
      // Whatever stands under the key now goes, even a registration made by the last call itself.
      m_LoopFun.erase(key);
      entry->m_callback.call();
      entry->m_objectCallbacl.call(entry->m_parameter);
    }
  });
}

void DelayFunction::walkPerFrame() {
  if (m_LoopFunUpdate.empty()) return;
  m_LoopFunUpdate.walk([&](const auto& standing) {
    const auto& key = standing->key;
    auto* found = &standing->value;
    std::shared_ptr<LoopFunction> entry = *found;
    // An entry whose owner is gone is skipped but stays registered until it is removed.
    if (!ownerAlive(entry->m_obj, entry->fun)) return;
    if (entry->m_cycle == 0) {
      m_LoopFunUpdate.erase(key);
      return;
    }
    if (entry->m_cycle != -1) entry->m_cycle -= 1;
    entry->fun.call();
  });
}

void DelayFunction::walkUnscaled() {
  if (m_LoopFunUnscaledTime.empty()) return;
  const float dt = engine::time::unscaledDeltaTime();
  m_LoopFunUnscaledTime.walk([&](const auto& standing) {
    const auto& key = standing->key;
    auto* found = &standing->value;
    std::shared_ptr<LoopFunction> entry = *found;
    if (!ownerAlive(entry->m_obj, entry->fun)) {
      m_LoopFunUnscaledTime.erase(key);
      return;
    }
    entry->m_cycle -= dt;
    if (entry->m_cycle > 0) return;
    // Removed before the call, so that the call may register the callback again.
    m_LoopFunUnscaledTime.erase(key);
    entry->fun.call();
  });
}

void DelayFunction::walkInfiniteDelays() {
  if (m_InfiniteDelayFunction.empty()) return;
  const double now = engine::time::time();
  m_InfiniteDelayFunction.walk([&](const auto& standing) {
    const auto& key = standing->key;
    auto* found = &standing->value;
    std::shared_ptr<InfiniteDelayFunction> entry = *found;
    if (!ownerAlive(entry->m_obj, entry->fun)) {
      m_InfiniteDelayFunction.erase(key);
      return;
    }
    if (now < entry->InvokeTime) return;
    m_InfiniteDelayFunction.erase(key);
    entry->fun.call();
  });
}

void DelayFunction::walkIndexed() {
  if (m_LoopFunIndex.empty()) return;
  const float dt = engine::time::deltaTime();
  m_LoopFunIndex.walk([&](const auto& standing) {
    const auto& key = standing->key;
    auto* found = &standing->value;
    std::shared_ptr<LoopFunction> entry = *found;
    if (!ownerAlive(entry->m_obj, entry->Intfun)) {
      m_LoopFunIndex.erase(key);
      return;
    }
    entry->m_index -= dt;
    if (entry->m_index > 0) return;
    entry->m_index += entry->m_cycle;
    entry->Intfun.call(entry->LoopIndex++);
    if (entry->m_timer >= 1 && --entry->m_timer == 0) {
      m_LoopFunIndex.erase(key);
      entry->m_callback.call();
    }
  });
}

void DelayFunction::advanceProgress(ProgressTable& table, bool handsOutDelta) {
  if (table.empty()) return;
  table.walk([&](const auto& standing) {
    const auto& key = standing->key;
    auto* found = &standing->value;
    std::shared_ptr<::ProgressFunction> record = *found;
    if (!ownerAlive(record->m_obj, record->fun)) {
      table.erase(key);
      return;
    }
    const double now = record->isIgnoreTime ? engine::time::unscaledTime() : engine::time::time();
    const double start = record->isIgnoreTime ? record->unscaledStart : record->time;
    const double elapsed = now - start;
    const bool finished = record->duration <= 0 || elapsed >= record->duration;
    const float fraction = finished ? 1.0f : static_cast<float>(elapsed / record->duration);
    const float shaped = record->isCurve ? record->curve->evaluate(fraction) : fraction;

    if (handsOutDelta) {
      const float change = shaped - record->Progress;
      record->Progress = shaped;
      record->fun.call(change);
    } else {
      record->Progress = shaped;
      record->fun.call(record->value0 + record->delta * shaped);
    }
    if (!finished) return;

    if (record->isloop) {
      // The next round starts where this one ended, keeping the overshoot.
      const double length = record->duration > 0 ? record->duration : elapsed;
      record->time += length;
      record->unscaledStart += length;
      record->endtime = record->time + record->duration;
      record->Progress = 0;
      return;
    }
    if (auto* stillThere = table.find(key); stillThere && *stillThere == record) table.erase(key);
    record->endfun.call();
  });
}
