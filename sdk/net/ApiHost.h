#pragma once

#include <optional>
#include <string>
#include <string_view>

// The base address of the maker's API server ("https://host", no trailing "/"): the start of every request
// built with CommFun::GetHost. It starts from the settings' "hosts.main" passed through the address rule
// (platform/net/ServerAddress.h; a bare host gets "https://"); an empty or refused setting leaves it empty, and
// every request to it then fails at once without touching the network (offline). Main thread only.
namespace sdk {

const std::string& mainHost();
// Sets the base after the address rule; refused (why says the reason), the base stays as it was.
bool setMainHost(std::string_view address, std::string* why = nullptr);

// The address rule for a server base that came from a server (a configuration's "ServerAddr"): besides the
// rule, its host must be one of the settings' "hosts.allowed". The checked base, or nothing with the reason.
std::optional<std::string> allowedServerBase(std::string_view address, std::string* why = nullptr);

// Whether the URL goes to the current main host: same scheme, host and port. Replies of other servers never
// carry server commands.
bool isMainHostUrl(std::string_view url);

// "scheme://host[:port]" of an address, or "" when it has none.
std::string originOf(std::string_view url);
// The host of an address, without scheme, port or path.
std::string hostOf(std::string_view url);

}  // namespace sdk
