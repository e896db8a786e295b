#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one address rule of the program's HTTP traffic, for the first request and for every redirect:
// https to any host (certificates are checked), plain http only to 127.0.0.1 (servers on this machine,
// such as the tests' fakes). No user part, no spaces or control characters, a port of digits only.
// A refused address fails its request at once with the reason as the error text; nothing is sent.
namespace net {

// Nothing when the address may be requested; the reason when it is refused.
std::optional<std::string> addressRefusal(std::string_view url);

// A server's base address in its checked form (no trailing "/"), or nothing with the reason in why.
// A bare host ("cdn.example.com/game") gets "https://"; an empty address (a server not configured) is
// refused, as are a query or fragment.
std::optional<std::string> serverBase(std::string_view address, std::string* why = nullptr);

}  // namespace net
