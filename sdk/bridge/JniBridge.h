#pragma once

#include <string>

namespace services {
class NativeBridge;
}

// The SDK's calls to the phone's own code (permission, installed apps, system version, the download service),
// over the native bridge of platform/services. Until install() names another, the desktop bridge answers:
// permission granted, nothing installed, the kernel release. Main thread only.
class JniBridge {
 public:
  JniBridge() = delete;

  // The bridge used from now on (not owned; it must outlive its use); nullptr: the desktop one again.
  static void install(services::NativeBridge* bridge);
  static services::NativeBridge& native();

  static void RequestPermission();
  static bool CheckPermission();
  static bool checkInstalled(const std::string& packageName);
  static std::string getSystemVersion();
  // Opens another app's page; the desktop has none: a log line.
  static void JumpToShowApp(const std::string& name, const std::string& package, const std::string& downloadUrl,
                            const std::string& officialUrl);

  // Sends the download service's messages to the SDK object's "OnJavaMsg": each one reaches OnJavaMsg on the
  // main thread at the next drain of QuorbisSDK::ExecuteInUpdate. objectName is logged only.
  static void registerEvent(const std::string& objectName);
  // The package being downloaded now, "" when none.
  static std::string getCurrentDownloadPac();

  // A download message: sends APP_DOWNLOAD_PROGRESS with p1 = the text (std::string).
  static void OnJavaMsg(const std::string& text);
};
