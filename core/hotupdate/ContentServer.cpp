#include "core/hotupdate/ContentServer.h"

#include "platform/crypto/UrlEncode.h"

namespace {

constexpr std::size_t kMaxIdLength = 128;

bool isIdCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

bool isHostCharacter(char c) {
  return isIdCharacter(c) || c == ':' || c == '[' || c == ']';
}

std::optional<std::string> refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> contentServerBase(std::string_view address, std::string* why) {
  constexpr std::string_view https = "https://";
  constexpr std::string_view http = "http://";
  std::string_view rest;
  bool secure = false;
  if (address.starts_with(https)) {
    rest = address.substr(https.size());
    secure = true;
  } else if (address.starts_with(http)) {
    rest = address.substr(http.size());
  } else {
    return refuse(why, "the content server's address must start with https://");
  }
  if (rest.find_first_of("?#") != std::string_view::npos)
    return refuse(why, "the content server's address may hold no query or fragment");
  const std::string_view authority = rest.substr(0, rest.find('/'));
  if (authority.empty()) return refuse(why, "the content server's address names no host");
  for (char c : authority) {
    if (!isHostCharacter(c)) return refuse(why, "the content server's host holds a character it may not");
  }
  if (!secure) {
    const std::string_view host = authority.substr(0, authority.find(':'));
    if (host != "127.0.0.1") return refuse(why, "plain http is only accepted to 127.0.0.1");
  }
  std::string base(address);
  while (base.ends_with('/')) base.pop_back();
  return base;
}

bool isValidBundleId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdLength || id.front() == '.') return false;
  if (id.find("..") != std::string_view::npos) return false;
  for (char c : id) {
    if (!isIdCharacter(c)) return false;
  }
  return true;
}

std::string contentFileUrl(std::string_view base, std::string_view name) {
  return std::string(base) + "/" + crypto::urlEncode(name);
}
