#include "sdk/net/Md5Helper.h"

#include "platform/crypto/Digest.h"

std::string Md5Helper::calc(std::string_view text) {
  return crypto::md5Hex(text);
}
