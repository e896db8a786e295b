/*
 * Keeps one set of service pointers, shared by everyone who calls services(); the implementations
 * are not owned and must outlive their use.
 */
#include "core/sdk_api/SdkApi.h"
#include "platform/engine/Reset.h"

namespace sdk_api {
namespace {
Services& current() {
  static Services installed;
  return installed;
}
const engine::ResetHook resetServices{"core.sdk_api", engine::ResetLayer::Core, [] { current() = Services{}; }};
}  // namespace

const Services& services() {
  return current();
}

void install(const Services& next) {
  // Replaces the whole set: a pointer left null in next removes the service installed before.
  current() = next;
}

void debugLog(std::string_view text) {
  const Services& s = services();
  if (s.sdk && s.sdk->IsDebug() && s.commFun) s.commFun->Log(text);
}

}  // namespace sdk_api
