/*
 * Masks personal data by characters rather than bytes, so a multi-byte name is never cut in the
 * middle of a letter. keepEnds builds a mask from the pieces that characters() cuts. maskIdentity
 * then searches a whole text for each value in its raw and URL-encoded forms and puts the mask in
 * its place.
 */
#include "sdk/identity/IdentityMask.h"

#include <cctype>
#include <vector>

#include "platform/crypto/UrlEncode.h"

namespace sdk::identity {
namespace {

// The text cut into UTF-8 characters (a stray byte is one character).
std::vector<std::string_view> characters(std::string_view text) {
  // The pieces are views into the given text and are valid only as long as it lives.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xE5 shifted right by 4 is 0xE, so three bytes.
    // Continuation bytes are not checked.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A sequence cut off by the end of the text is taken byte by byte, which keeps substr and i
    // within bounds.
    if (i + length > text.size()) length = 1;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string keepEnds(std::string_view text, std::size_t head, std::size_t tail) {
  const std::vector<std::string_view> chars = characters(text);
  std::string out;
  // With head 3 and tail 2, five characters become "*****" and "123456" becomes "123*56". The test
  // also keeps the unsigned chars.size() - tail below from wrapping.
  const bool tooShort = chars.size() <= head + tail;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const bool shown = !tooShort && (i < head || i >= chars.size() - tail);
    out += shown ? std::string(chars[i]) : std::string("*");
  }
  return out;
}

// The search resumes behind the inserted text, so it ends even when to contains from. An empty
// from would match everywhere without end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty() || from == to) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Only the two digits after a "%" are raised: "a%e5" becomes "a%E5". The loop bound skips an
// escape cut short at the end.
std::string upperHex(std::string encoded) {
  for (std::size_t i = 0; i + 2 < encoded.size(); ++i) {
    if (encoded[i] != '%') continue;
    encoded[i + 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(encoded[i + 1])));
    encoded[i + 2] = static_cast<char>(std::toupper(static_cast<unsigned char>(encoded[i + 2])));
  }
  return encoded;
}

void maskOne(std::string& text, std::string_view value, const std::string& masked) {
  if (value.empty()) return;
  const std::string raw(value);
  const std::string encoded = crypto::urlEncode(raw);
  // Longest first: the encoded form is never shorter than the raw one.
  replaceAll(text, encoded, crypto::urlEncode(masked));
  replaceAll(text, upperHex(encoded), crypto::urlEncode(masked));
  replaceAll(text, raw, masked);
}

}  // namespace

// An 18-character number shows 5 characters and 13 stars.
std::string maskCardNo(std::string_view cardNo) {
  return keepEnds(cardNo, 3, 2);
}

// "李小明" becomes "李**"; a name of one character becomes "*".
std::string maskName(std::string_view name) {
  return keepEnds(name, 1, 0);
}

std::string maskIdentity(std::string_view text, std::string_view cardNo, std::string_view name) {
  std::string out(text);
  maskOne(out, cardNo, maskCardNo(cardNo));
  maskOne(out, name, maskName(name));
  return out;
}

}  // namespace sdk::identity
