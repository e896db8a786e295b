#pragma once

#include <functional>
#include <string>
#include <string_view>

// The calls the SDK makes of the iOS side, in their slot order.
class IBridge {
 public:
  virtual ~IBridge() = default;
  virtual void OpenIOSCommentView() = 0;
  virtual std::string getUUIDInKeychain() = 0;
  virtual void requestIDFA() = 0;
};

// The iOS bridge. This build has no iOS side: every call gives its neutral answer, and only the callback entry
// does work. Main thread only, except onCallBack.
class IOSBridge : public IBridge {
 public:
  using BridgeCallBack = std::function<void(const std::string& eventName, const std::string& value)>;
  // Where an app address goes: the desktop has no app to open, so by default it is only logged.
  using AppOpener = std::function<void(const std::string& address)>;

  static IOSBridge& Ins();
  // The opener of OpenAppByBundleId (empty: the log line). Cleared by engine::reset().
  static void setAppOpener(AppOpener opener);

  // Opens the one address "weixin://", whatever the bundle id (the id is never part of an address).
  void OpenAppByBundleId(std::string_view bundleId);
  void OpenIOSCommentView() override {}
  std::string getUUIDInKeychain() override { return {}; }
  void saveDataToKeychain(const std::string&, const std::string&) {}
  std::string getHTIDInKeychain() { return {}; }
  std::string getHtUid() { return {}; }
  void requestIDFA() override {}
  void requestNotify() {}
  void SetEnableDefaultAudioSessionSetting(bool) {}
  bool IsIpx() { return false; }
  std::string GetCountryCode() { return {}; }
  void JumpToShowApp(const std::string&) {}
  float GetNativeAdHeight() { return 0; }
  void Init() {}

  // The native side's callback; any thread. Everything runs at the next drain of QuorbisSDK::ExecuteInUpdate:
  // the log line of the name and value, and for "IDFA" the report "pb_idfa_res", the stored "IDFA" and the
  // event GET_IDFA. Other names: the log line only.
  static void onCallBack(std::string eventName, std::string value);
};
