#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "sdk/net/ParamMap.h"
#include "sdk/time/SdkClock.h"

// The request of the identity service (another host than the maker's API): the base address of the settings
// ("identity.baseUrl") + "/release/id/check?" + the query of "cardNo" and "realName" (in that order, values
// URL-encoded), no common parameters and no request signature. It is signed by headers instead: "X-Date" (the
// SDK's server time in UTC, RFC 1123), "X-Source" "market" and an "Authorization" whose signature is the
// Base64 HMAC-SHA1 over "x-date: <date>\nx-source: market", keyed with the settings' "identity.secretKey".
class VerifiedMakeUrl {
 public:
  struct Ret {
    std::string url;
    std::optional<std::string> sb;  // never set: the service takes no "sb"
  };

  static ParamMap makeParam(std::string_view cardNo, std::string_view realName);
  static Ret exe(std::string_view cardNo, std::string_view realName);
  // Base64 of HMAC-SHA1 over the text's UTF-8 bytes with the key's.
  static std::string HMACSHA1Text(std::string_view text, std::string_view key);

  // "Sun, 06 Nov 1994 08:49:37 GMT": English names whatever the locale.
  static std::string httpDate(const sdk::clock::DateTime& utc);
  static std::string signature(std::string_view date, std::string_view secretKey);
  static std::string authorization(std::string_view secretId, std::string_view signature);
  // "Authorization", "X-Source", "X-Date", in this order, for that date, with the settings' id and key.
  static net::Headers headers(std::string_view date);
};
