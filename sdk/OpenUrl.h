#pragma once

#include <string>
#include <string_view>

namespace services {
class UrlOpener;
}

// The one way the SDK and the features above it open an address from the configuration, a notice or an
// icon: only https addresses (as services::isOpenableUrl checks them) and the WeChat scheme kWeixinScheme
// open; everything else is refused with a log line. Main thread only.
namespace sdk {

inline constexpr std::string_view kWeixinScheme = "weixin://";

// Whether OpenUrl would hand the address on.
bool isAllowedUrl(std::string_view url);
// Hands an allowed address to the installed opener; false when refused or when no opener is installed.
bool OpenUrl(const std::string& url);
// The desktop's opener (app/), a recording one in tests; nullptr uninstalls. engine::reset() uninstalls.
void installUrlOpener(services::UrlOpener* opener);

}  // namespace sdk
