/*
 * Forwards each getter to the settings, the API host or the app configuration at the time of the
 * call, storing no value here. serveConfigApi exposes the language through sdk_api.
 */
#include "sdk/config/Constants.h"

#include "platform/net/ServerAddress.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/net/ApiHost.h"
#include "sdk/settings/SdkSettings.h"

std::string Constants::MainHost() {
  return sdk::mainHost();
}

std::string Constants::MainHostTest() {
  return net::serverBase(sdk::sdkSettings().hosts.test).value_or("");
}

std::string Constants::AppID() {
  return VoAppConfig::current().AppId;
}

sdk_api::ELanguage Constants::Language() {
  return VoAppConfig::current().Language;
}

std::string Constants::AdAppid() {
  return VoAppConfig::current().WxAdAndId();
}

std::string Constants::tagForLog() {
  return VoAppConfig::current().tagForLog;
}

namespace sdk {
namespace {

class ApiConstants final : public sdk_api::Constants {
 public:
  // The leading :: is needed, since plain Constants here names the sdk_api base class.
  sdk_api::ELanguage Language() const override { return ::Constants::Language(); }
};

}  // namespace

sdk_api::Constants& sdkApiConstants() {
  static ApiConstants constants;
  return constants;
}

void serveConfigApi() {
  // Works on a copy so that install receives the other services unchanged.
  sdk_api::Services services = sdk_api::services();
  services.constants = &sdkApiConstants();
  sdk_api::install(services);
}

}  // namespace sdk
