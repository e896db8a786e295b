#include <string>

#include "platform/engine/Frame.h"
#include "platform/engine/Reset.h"
#include "platform/services/MainThreadQueue.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"

namespace {

// The SDK's own queue, apart from the platform services' one: its failures are SDK errors.
services::MainThreadQueue& queue() {
  static services::MainThreadQueue q(
      [](const std::string& what) { CommFun::OnError(10000, "ExecuteInUpdate Err: " + what); });
  return q;
}

const engine::ResetHook resetQueue{"sdk.ExecuteInUpdate", engine::ResetLayer::Sdk, [] { queue().clear(); }};

// Frame hooks are wiring: they survive engine::reset(), so this one is added once for the whole process.
const bool drainHooked = [] {
  engine::addFrameHook(engine::FramePhase::LateUpdate, "sdk.ExecuteInUpdate", [] { QuorbisSDK::DrainUpdateQueue(); });
  return true;
}();

}  // namespace

void QuorbisSDK::ExecuteInUpdate(std::function<void()> callback) {
  if (!callback) return;
  queue().post(std::move(callback));
}

void QuorbisSDK::ExecuteInUpdate(engine::Callback<> callback) {
  if (callback.empty()) return;
  queue().post([callback = std::move(callback)] { callback.call(); });
}

void QuorbisSDK::DrainUpdateQueue() {
  (void)drainHooked;
  queue().drain();
}
