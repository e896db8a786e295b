#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Work handed to the main thread: any thread posts, the main thread drains. A drain runs what was posted
// before it began, in posting order, outside the lock; work posted while it runs (by that work or by another
// thread) waits for the next drain. Work that throws goes to the queue's failure handler (by default a log
// line) and the drain goes on.
namespace services {

class MainThreadQueue {
 public:
  using FailureHandler = std::function<void(const std::string& what)>;

  MainThreadQueue() = default;
  explicit MainThreadQueue(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

  void post(std::function<void()> work);
  // Returns how many items ran.
  std::size_t drain();
  std::size_t pending() const;
  // Drops what waits without running it.
  void clear();

 private:
  void failed(const std::string& what) const;

  FailureHandler onFailure_;
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
  std::atomic<bool> empty_{true};
};

// The program's queue of the platform services (native messages, simulated ad notices, analytics starts).
// installMainThreadDrain() adds the frame hook that drains it once per frame, in the LateUpdate phase; tests
// may drain it themselves instead. engine::reset() drops what waits.
MainThreadQueue& mainThreadQueue();
void installMainThreadDrain();
inline constexpr const char* kMainThreadDrainHook = "services.mainThread";

}  // namespace services
