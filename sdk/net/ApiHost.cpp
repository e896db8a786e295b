#include "sdk/net/ApiHost.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Reset.h"
#include "platform/net/ServerAddress.h"
#include "sdk/settings/SdkSettings.h"

namespace sdk {
namespace {

struct HostState {
  bool loaded = false;
  std::string base;
};

HostState& state() {
  static HostState s;
  return s;
}

const engine::ResetHook resetHost{"sdk.ApiHost", engine::ResetLayer::Sdk, [] { state() = HostState{}; }};

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

const std::string& mainHost() {
  HostState& s = state();
  if (!s.loaded) {
    s.loaded = true;
    s.base = net::serverBase(sdkSettings().hosts.main).value_or("");
  }
  return s.base;
}

bool setMainHost(std::string_view address, std::string* why) {
  std::optional<std::string> base = net::serverBase(address, why);
  if (!base) return false;
  mainHost();
  state().base = *base;
  return true;
}

std::optional<std::string> allowedServerBase(std::string_view address, std::string* why) {
  std::optional<std::string> base = net::serverBase(address, why);
  if (!base) return std::nullopt;
  const std::string host = lower(hostOf(*base));
  const auto& allowed = sdkSettings().hosts.allowed;
  if (std::none_of(allowed.begin(), allowed.end(), [&](const std::string& a) { return lower(a) == host; })) {
    if (why) *why = "the host " + host + " is not on the allowed list";
    return std::nullopt;
  }
  return base;
}

std::string originOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  const std::size_t end = url.find_first_of("/?#", scheme + 3);
  return lower(url.substr(0, end));
}

std::string hostOf(std::string_view url) {
  std::string origin = originOf(url);
  if (origin.empty()) return {};
  std::string authority = origin.substr(origin.find("://") + 3);
  if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

bool isMainHostUrl(std::string_view url) {
  const std::string& base = mainHost();
  return !base.empty() && originOf(url) == originOf(base);
}

}  // namespace sdk
