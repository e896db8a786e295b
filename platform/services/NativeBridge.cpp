/*
 * Simulates the phone's side of the app with settable answers and text messages delivered through
 * a main-thread queue. The answers, the listener and the download's remaining steps live in one
 * mutex-guarded State. Queued work holds that State only weakly, so it can outlive the bridge. A
 * download is a chain: each queued step takes one message, delivers it and posts the next step.
 */
#include "platform/services/NativeBridge.h"

#include <sys/utsname.h>

#include <memory>

namespace services {

// Shared with the queued steps, so a step that runs after the bridge is gone does nothing.
struct DesktopNativeBridge::State {
  std::mutex mutex;
  bool alive = true;
  bool permission = true;
  int permissionRequests = 0;
  std::set<std::string> installed;
  std::string systemVersion = kernelRelease();
  MessageListener listener;
  std::string downloading;
  std::deque<std::string> steps;
  int download = 0;  // which download the queued step belongs to
};

std::string kernelRelease() {
  utsname names{};
  // A failed call gives an empty string, which then becomes the default system version.
  if (::uname(&names) != 0) return {};
  return names.release;
}

DesktopNativeBridge::DesktopNativeBridge(MainThreadQueue& queue) : queue_(queue), state_(std::make_shared<State>()) {}

DesktopNativeBridge::~DesktopNativeBridge() {
  std::lock_guard lock(state_->mutex);
  // A step that has already locked its weak pointer keeps State alive past this destructor; the
  // flag tells it to stop.
  state_->alive = false;
  state_->listener = nullptr;
}

bool DesktopNativeBridge::checkPermission() {
  std::lock_guard lock(state_->mutex);
  return state_->permission;
}

void DesktopNativeBridge::requestPermission() {
  std::lock_guard lock(state_->mutex);
  ++state_->permissionRequests;
}

bool DesktopNativeBridge::checkInstalled(const std::string& packageName) {
  std::lock_guard lock(state_->mutex);
  return state_->installed.contains(packageName);
}

std::string DesktopNativeBridge::systemVersion() {
  std::lock_guard lock(state_->mutex);
  return state_->systemVersion;
}

std::string DesktopNativeBridge::currentDownloadPackage() {
  std::lock_guard lock(state_->mutex);
  return state_->downloading;
}

void DesktopNativeBridge::registerMessageListener(MessageListener listener) {
  std::lock_guard lock(state_->mutex);
  state_->listener = std::move(listener);
}

void DesktopNativeBridge::setPermissionGranted(bool granted) {
  std::lock_guard lock(state_->mutex);
  state_->permission = granted;
}

int DesktopNativeBridge::permissionRequests() const {
  std::lock_guard lock(state_->mutex);
  return state_->permissionRequests;
}

void DesktopNativeBridge::setInstalledPackages(std::set<std::string> packages) {
  std::lock_guard lock(state_->mutex);
  state_->installed = std::move(packages);
}

void DesktopNativeBridge::setSystemVersion(std::string version) {
  std::lock_guard lock(state_->mutex);
  state_->systemVersion = std::move(version);
}

void DesktopNativeBridge::startDownload(const std::string& packageName, std::vector<int> percents) {
  int download;
  {
    std::lock_guard lock(state_->mutex);
    state_->downloading = packageName;
    state_->steps.clear();
    for (int percent : percents) state_->steps.push_back(std::to_string(percent));
    // Each start takes a new number. If download 1 has a step queued when download 2 starts, that
    // step finds 2 instead of 1 and ends its chain without consuming a message of the new one.
    download = ++state_->download;
  }
  // Called after the lock is released, so the queue's mutex is not taken while this one is held.
  scheduleNextStep(download);
}

void DesktopNativeBridge::failDownload(const std::string& packageName, std::vector<int> percentsBeforeFailure) {
  // The failure mark is just one more step: {0, 30} is sent as "0", "30", "-1".
  percentsBeforeFailure.push_back(-1);
  startDownload(packageName, std::move(percentsBeforeFailure));
}

void DesktopNativeBridge::scheduleNextStep(int download) {
  postDownloadStep(queue_, state_, download);
}

// Each step queues the next behind everything posted meanwhile: one message per drain.
void DesktopNativeBridge::postDownloadStep(MainThreadQueue& queue, std::weak_ptr<State> weak, int download) {
  // The step refers to the queue by reference, and that queue is the one running it.
  queue.post([&queue, weak, download] {
    auto state = weak.lock();
    if (!state) return;
    MessageListener listener;
    std::string text;
    bool more = false;
    {
      std::lock_guard lock(state->mutex);
      if (!state->alive || state->download != download || state->steps.empty()) return;
      text = state->steps.front();
      state->steps.pop_front();
      more = !state->steps.empty();
      // Cleared before the last message goes out: with {0, 25} a listener asking for the current
      // package at "0" gets its name, and at "25" an empty string.
      if (!more) state->downloading.clear();
      // Copied so that it can be called without the lock; a listener may then call the bridge,
      // even to replace itself or start another download.
      listener = state->listener;
    }
    if (listener) listener(text);
    // Posted after the listener returns, so messages it injects come before the next percent.
    if (more) postDownloadStep(queue, weak, download);
  });
}

void DesktopNativeBridge::injectMessage(std::string text) {
  std::weak_ptr<State> weak = state_;
  // Carries no download number, so starting or replacing a download does not cancel an injected
  // message.
  queue_.post([weak, text = std::move(text)] {
    auto state = weak.lock();
    if (!state) return;
    MessageListener listener;
    {
      std::lock_guard lock(state->mutex);
      if (!state->alive) return;
      listener = state->listener;
    }
    if (listener) listener(text);
  });
}

}  // namespace services
