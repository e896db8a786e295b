/*
 * Collects work under a mutex and runs it on whichever thread drains. The atomic flag follows the
 * vector and changes only under the lock, so an idle drain can return without locking. The
 * program's shared queue is emptied by a reset hook and drained by a frame hook.
 */
#include "platform/services/MainThreadQueue.h"

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

#include <exception>

namespace services {

void MainThreadQueue::post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(work));
  empty_.store(false, std::memory_order_release);
}

std::size_t MainThreadQueue::drain() {
  // Most frames find nothing: no lock then.
  if (empty_.load(std::memory_order_acquire)) return 0;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue in one step, so work can call post() while the batch runs without
    // deadlocking on the mutex.
    batch.swap(waiting_);
    empty_.store(true, std::memory_order_release);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      failed(e.what());
    } catch (...) {
      failed("unknown");
    }
  }
  return batch.size();
}

void MainThreadQueue::failed(const std::string& what) const {
  if (onFailure_)
    onFailure_(what);
  else
    engine::logError("main-thread work failed: " + what);
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

void MainThreadQueue::clear() {
  // Declared before the lock, so it is destroyed after the mutex is released; a captured object
  // whose destructor posts work does not deadlock.
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(waiting_);
  empty_.store(true, std::memory_order_release);
}

MainThreadQueue& mainThreadQueue() {
  static MainThreadQueue queue;
  return queue;
}

static const engine::ResetHook resetMainThreadQueue{"services.MainThreadQueue", engine::ResetLayer::Platform,
                                                    [] { mainThreadQueue().clear(); }};

void installMainThreadDrain() {
  engine::addFrameHook(engine::FramePhase::LateUpdate, kMainThreadDrainHook, [] { mainThreadQueue().drain(); });
}

}  // namespace services
