// libFuzzer target: the SDK's parsers of outside text (configuration tables, scrambled and encoded texts,
// numbers, the settings file) take any bytes without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/CommFun.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/util/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)CommFun::ParseConfig(text, true);
  (void)CommFun::ParseConfig(text, false);
  const int key = size > 0 ? data[0] : 0;
  (void)CommFun::DecodeStr(CommFun::EncodeStr(text, key), key);
  (void)CommFun::DecodeStr(text, key);
  (void)CommFun::Base64Decode(text);
  (void)CommFun::UrlDeCode(text);
  (void)CommFun::Str2Int(text);
  (void)CommFun::Str2Int64(text);
  (void)CommFun::Str2Float(text);
  (void)sdk::utf8Prefix(text, size / 2);
  const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  const nlohmann::ordered_json shipped = {{"signing", {{"salt", "0123456789abcde"}}},
                                          {"http", {{"timeoutSeconds", 15}}}};
  (void)sdk::sdkSettingsFrom(shipped, &parsed, nullptr);
  (void)sdk::sdkSettingsFrom(parsed, nullptr, nullptr);
  return 0;
}
