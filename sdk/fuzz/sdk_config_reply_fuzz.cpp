// The configuration's outside input: a "regist" reply and a cached configuration, read as the SDK reads them.
// Neither may crash, throw or loop on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/config/ConfigReply.h"
#include "sdk/config/ConfigValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (auto reply = sdk::config::readRegistReplyText(text, &why); reply && reply->config) {
    (void)sdk::config::configSignature(*reply->config, "FuzzSalt-123456");
    for (const auto& [key, value] : reply->config->items()) {
      (void)sdk::config::toWhole(value, &why);
      (void)sdk::config::toText(value, &why);
      (void)sdk::config::toBoolean(value, &why);
    }
  }
  (void)sdk::config::readCachedConfig(text, "FuzzSalt-123456", &why);
  return 0;
}
