/*
 * Walks the text one character at a time and cuts at the byte offset reached.
 */
#include "sdk/util/Utf8.h"

namespace sdk {

std::string utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: 0xE4 >> 4 is 0xE, so three bytes. A stray continuation byte
    // falls to the last case.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A sequence cut off by the end counts bytewise, which keeps the reads below in range.
    if (at + length > text.size()) length = 1;
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
        length = 1;  // a broken sequence: its lead byte counts alone
        break;
      }
    }
    at += length;
  }
  return std::string(text.substr(0, at));
}

}  // namespace sdk
