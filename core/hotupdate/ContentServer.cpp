/*
 * Builds request URLs from a configured base and a file name, and decides which bundle ids are
 * acceptable.
 */
#include "core/hotupdate/ContentServer.h"

#include "platform/crypto/UrlEncode.h"
#include "platform/net/ServerAddress.h"

namespace {

constexpr std::size_t kMaxIdLength = 128;

bool isIdCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

}  // namespace

std::optional<std::string> contentServerBase(std::string_view address, std::string* why) {
  return net::serverBase(address, why);
}

bool isValidBundleId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdLength || id.front() == '.') return false;
  // A single dot is an accepted character, so the loop below would pass "a..b" as readily as
  // "a.b"; only this test tells them apart.
  if (id.find("..") != std::string_view::npos) return false;
  for (char c : id) {
    if (!isIdCharacter(c)) return false;
  }
  return true;
}

std::string contentFileUrl(std::string_view base, std::string_view name) {
  return std::string(base) + "/" + crypto::urlEncode(name);
}
