/*
 * Checks an address and hands it to the installed opener. OpenUrl tests the address before it
 * looks for an opener, so a refused one is logged even when none is installed. The opener is a
 * plain pointer that is not owned here, so it must outlive its installation.
 */
#include "sdk/OpenUrl.h"

#include "platform/engine/Reset.h"
#include "platform/services/UrlOpener.h"
#include "sdk/CommFun.h"

namespace sdk {
namespace {

services::UrlOpener*& opener() {
  static services::UrlOpener* installed = nullptr;
  return installed;
}

const engine::ResetHook resetOpener{"sdk.OpenUrl", engine::ResetLayer::Sdk, [] { opener() = nullptr; }};

bool isWeixin(std::string_view url) {
  if (url.size() < kWeixinScheme.size() || url.substr(0, kWeixinScheme.size()) != kWeixinScheme) return false;
  // A space or control character anywhere in the address refuses it, not just one behind the
  // scheme.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

bool isAllowedUrl(std::string_view url) {
  return isWeixin(url) || (url.substr(0, 8) == "https://" && services::isOpenableUrl(url));
}

bool OpenUrl(const std::string& url) {
  if (!isAllowedUrl(url)) {
    CommFun::LogErr("OpenUrl refused: " + url);
    return false;
  }
  if (!opener()) return false;
  return opener()->open(url);
}

void installUrlOpener(services::UrlOpener* o) {
  opener() = o;
}

}  // namespace sdk
