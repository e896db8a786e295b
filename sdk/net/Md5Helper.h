#pragma once

#include <string>
#include <string_view>

// The digests of the maker's protocol.
class Md5Helper {
 public:
  Md5Helper() = delete;
  // MD5 over the UTF-8 bytes of the text: 32 lower-case hexadecimal digits.
  static std::string calc(std::string_view text);
};
