#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/services/MainThreadQueue.h"

// The phone's own side of the app, as the SDK asks it: the permission the withdrawal needs, whether another
// app is installed, the system version, and the download service that reports its progress as text messages
// (a percent "0" to "100", "-1" on failure).
namespace services {

class NativeBridge {
 public:
  using MessageListener = std::function<void(const std::string&)>;

  virtual ~NativeBridge() = default;
  virtual bool checkPermission() = 0;
  virtual void requestPermission() = 0;
  virtual bool checkInstalled(const std::string& packageName) = 0;
  virtual std::string systemVersion() = 0;
  // The package being downloaded now, "" when none.
  virtual std::string currentDownloadPackage() = 0;
  // Where messages go; they arrive on the main thread at a drain of the bridge's queue. Replaces any listener.
  virtual void registerMessageListener(MessageListener listener) = 0;
};

// The desktop's answers: permission granted, nothing installed, the kernel release as the system version.
// Each can be set. Downloads are simulated: startDownload() sends one progress message per drain of the
// queue; injectMessage() sends any text, from any thread. Messages with no listener registered are dropped.
class DesktopNativeBridge : public NativeBridge {
 public:
  explicit DesktopNativeBridge(MainThreadQueue& queue = mainThreadQueue());
  ~DesktopNativeBridge() override;

  bool checkPermission() override;
  void requestPermission() override;
  bool checkInstalled(const std::string& packageName) override;
  std::string systemVersion() override;
  std::string currentDownloadPackage() override;
  void registerMessageListener(MessageListener listener) override;

  void setPermissionGranted(bool granted);
  int permissionRequests() const;
  void setInstalledPackages(std::set<std::string> packages);
  void setSystemVersion(std::string version);

  // Reports the percents in order, one per drain, then ends the download (the package is no longer current).
  // A failed download ends with "-1" after the percents given. A new download replaces a running one.
  void startDownload(const std::string& packageName, std::vector<int> percents = {0, 25, 50, 75, 100});
  void failDownload(const std::string& packageName, std::vector<int> percentsBeforeFailure = {0, 30});
  void injectMessage(std::string text);

 private:
  struct State;
  void scheduleNextStep(int download);
  static void postDownloadStep(MainThreadQueue& queue, std::weak_ptr<State> weak, int download);

  MainThreadQueue& queue_;
  std::shared_ptr<State> state_;
};

// The running kernel's release ("6.1.0-18-amd64"), or "" when it cannot be read.
std::string kernelRelease();

}  // namespace services
