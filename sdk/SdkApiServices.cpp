/*
 * Adapts the static log and storage functions to the virtual interfaces of sdk_api and puts the
 * adapters into its service table.
 */
#include "sdk/SdkApiServices.h"

#include "sdk/CommFun.h"
#include "sdk/storage/Storage.h"

namespace sdk {
namespace {

class ApiCommFun final : public sdk_api::CommFun {
 public:
  // The leading :: is needed: inside this class, plain CommFun names the base sdk_api::CommFun.
  void Log(std::string_view text, std::string_view colour) override { ::CommFun::Log(text, colour); }
};

class ApiStorage final : public sdk_api::Storage {
 public:
  void setInt(std::string_view key, int value, bool sync) override { ::Storage::setInt(key, value, sync); }
};

}  // namespace

sdk_api::CommFun& sdkApiCommFun() {
  static ApiCommFun commFun;
  return commFun;
}

sdk_api::Storage& sdkApiStorage() {
  static ApiStorage storage;
  return storage;
}

void serveSdkApi() {
  // Starts from the installed table, so the other entries survive install().
  sdk_api::Services services = sdk_api::services();
  services.commFun = &sdkApiCommFun();
  services.storage = &sdkApiStorage();
  sdk_api::install(services);
}

}  // namespace sdk
