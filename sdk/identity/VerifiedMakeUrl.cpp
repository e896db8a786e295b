#include "sdk/identity/VerifiedMakeUrl.h"

#include <array>
#include <cstdio>

#include "platform/crypto/Digest.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/settings/SdkSettings.h"

namespace {

constexpr std::string_view kPath = "/release/id/check";
constexpr std::string_view kSource = "market";

}  // namespace

ParamMap VerifiedMakeUrl::makeParam(std::string_view cardNo, std::string_view realName) {
  return ParamMap{{"cardNo", std::string(cardNo)}, {"realName", std::string(realName)}};
}

VerifiedMakeUrl::Ret VerifiedMakeUrl::exe(std::string_view cardNo, std::string_view realName) {
  Ret ret;
  ret.url = sdk::sdkSettings().identity.baseUrl + std::string(kPath) + "?" +
            ParamMaker::makeUrlParamString(makeParam(cardNo, realName));
  return ret;
}

std::string VerifiedMakeUrl::HMACSHA1Text(std::string_view text, std::string_view key) {
  return crypto::hmacSha1Base64(key, text);
}

std::string VerifiedMakeUrl::httpDate(const sdk::clock::DateTime& utc) {
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int weekday = utc.weekday >= 0 && utc.weekday < 7 ? utc.weekday : 0;
  const int month = utc.month >= 1 && utc.month <= 12 ? utc.month - 1 : 0;
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[weekday], utc.day, kMonths[month],
                utc.year, utc.hour, utc.minute, utc.second);
  return text;
}

std::string VerifiedMakeUrl::signature(std::string_view date, std::string_view secretKey) {
  return HMACSHA1Text("x-date: " + std::string(date) + "\nx-source: " + std::string(kSource), secretKey);
}

std::string VerifiedMakeUrl::authorization(std::string_view secretId, std::string_view signature) {
  return "hmac id=\"" + std::string(secretId) +
         "\", algorithm=\"hmac-sha1\", headers=\"x-date x-source\", signature=\"" + std::string(signature) + "\"";
}

net::Headers VerifiedMakeUrl::headers(std::string_view date) {
  const auto& identity = sdk::sdkSettings().identity;
  return {{"Authorization", authorization(identity.secretId, signature(date, identity.secretKey))},
          {"X-Source", std::string(kSource)},
          {"X-Date", std::string(date)}};
}
