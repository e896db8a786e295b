#pragma once

#include <string>

#include "core/sdk_api/SdkApi.h"

// The SDK's constants and the base addresses of the maker's API server. MainHost is the API host of
// sdk/net/ApiHost.h (the settings' "hosts.main", moved by an accepted configuration or a server command);
// MainHostTest is the settings' "hosts.test", the API base of development builds.
class Constants {
 public:
  Constants() = delete;

  static constexpr const char* SDK_VERSION = "1.2.0";
  static constexpr int DELAY_LOAD_REWARDAD_TIME = 3;
  static constexpr int TIME_GAP_TRIGGER_GAP = 5;

  static std::string MainHost();
  // The test base through the address rule ("" when refused).
  static std::string MainHostTest();
  static std::string AppID();
  static sdk_api::ELanguage Language();
  static std::string AdAppid();
  static std::string tagForLog();
};

namespace sdk {
// The app configuration's language behind core/sdk_api's Constants; installed by serveSdkApi-style callers.
sdk_api::Constants& sdkApiConstants();
// Installs it into sdk_api::services(), keeping the rest.
void serveConfigApi();
}  // namespace sdk
