/*
 * Decides whether an address may be requested, by cutting it into scheme, authority, host and port
 * and giving the reason at the first rule that fails. serverBase() completes a configured address,
 * puts it through the same check, and then applies its own stricter rules.
 */
#include "platform/net/ServerAddress.h"

#include <cctype>

namespace net {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kLoopback = "127.0.0.1";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be given in lower case. The cast keeps bytes
    // above 127 from reaching tolower() as negative values, which is undefined.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool isHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '[' || c == ']' ||
         c == ':';
}

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<std::string> addressRefusal(std::string_view url) {
  bool secure = false;
  std::string_view rest;
  if (startsWithNoCase(url, kHttps)) {
    secure = true;
    rest = url.substr(kHttps.size());
  } else if (startsWithNoCase(url, kHttp)) {
    rest = url.substr(kHttp.size());
  } else {
    return "only https addresses are requested (plain http only to 127.0.0.1)";
  }
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "the address holds a space or control character";
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return "the address names no host";
  if (authority.find('@') != std::string_view::npos) return "the address may hold no user part";
  for (char c : authority) {
    if (!isHostCharacter(c)) return "the address's host holds a character it may not";
  }
  // The port follows the last ":" after an IPv6 literal's "]".
  const std::size_t bracket = authority.rfind(']');
  // In "[::1]:8080" the last colon (5) follows the bracket (4), so a port is split off; in "[::1]"
  // it (2) lies inside the literal and the whole text is the host.
  const std::size_t colon = authority.rfind(':');
  std::string_view host = authority;
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    if (!isDigits(authority.substr(colon + 1))) return "the address's port is not a number";
    host = authority.substr(0, colon);
  }
  if (host.empty()) return "the address names no host";
  // The comparison is with the exact text, so "localhost" is refused over plain http too.
  if (!secure && host != kLoopback) return "plain http is only accepted to 127.0.0.1";
  return std::nullopt;
}

std::optional<std::string> serverBase(std::string_view address, std::string* why) {
  auto refuse = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (address.empty()) return refuse("no server address is set");
  std::string base(address);
  if (base.find("://") == std::string::npos) base = std::string(kHttps) + base;
  if (std::optional<std::string> refusal = addressRefusal(base)) return refuse(*refusal);
  if (base.find_first_of("?#") != std::string::npos) return refuse("a server address may hold no query or fragment");
  while (base.ends_with('/')) base.pop_back();
  return base;
}

}  // namespace net
