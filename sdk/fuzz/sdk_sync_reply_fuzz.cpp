// The "syn" pull reply reader on arbitrary bytes: it must give a profile or a reason, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/profile/SyncReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  auto pull = sdk::profile::readSyncPullText(text, &why);
  if (!pull && why.empty()) __builtin_trap();
  if (pull && (pull->level < 0 || (pull->regTimeSeconds && *pull->regTimeSeconds < 0))) __builtin_trap();
  return 0;
}
