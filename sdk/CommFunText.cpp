/*
 * Fills word placeholders in texts and wraps the Base64, URL and XOR codings. The placeholder
 * functions decode their words through Base64Decode, which returns its input when decoding fails,
 * so a word stored as plain text that is not valid Base64 still works. The overloads without a
 * word set take it from the CommFun hooks at each call.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/UrlEncode.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty search text matches at every position and would never let the loop end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not expanded again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

CommFun::MinganWords hookedWords() {
  const auto& words = CommFun::hooks().words;
  return words ? words() : CommFun::MinganWords{};
}

}  // namespace

std::string CommFun::ConverMinganStr(std::string_view text, const MinganWords& words) {
  std::string out(text);
  // The passes run one after another over the same text, so a placeholder inside an inserted word
  // is replaced by a later pass.
  replaceAll(out, "%h", Base64Decode(words.G_HB));
  replaceAll(out, "%t", Base64Decode(words.G_TX));
  replaceAll(out, "%y", Base64Decode(words.G_DW));
  replaceAll(out, "%z", Base64Decode(words.G_ZQ));
  replaceAll(out, "%q", Base64Decode(words.G_QT));
  return out;
}

std::string CommFun::ConverMinganStr(std::string_view text) {
  return ConverMinganStr(text, hookedWords());
}

std::string CommFun::ConverMinganStrScoreModle(std::string_view text, const MinganWords& words) {
  std::string out(text);
  replaceAll(out, "%h", words.G_JF);
  // Besides the placeholders, the decoded words themselves are replaced, so a text that
  // ConverMinganStr has already filled is converted too. The replacements G_JF and G_LQ are used
  // as they stand, without Base64.
  replaceAll(out, Base64Decode(words.G_HB), words.G_JF);
  replaceAll(out, "%t", words.G_LQ);
  replaceAll(out, "%y", words.G_JF);
  replaceAll(out, Base64Decode(words.G_DW), words.G_JF);
  replaceAll(out, "%z", words.G_LQ);
  replaceAll(out, "%q", words.G_LQ);
  replaceAll(out, Base64Decode(words.G_QT), words.G_LQ);
  return out;
}

std::string CommFun::ConverMinganStrScoreModle(std::string_view text) {
  return ConverMinganStrScoreModle(text, hookedWords());
}

void CommFun::PlaySound(Sound id) {
  EventMgr::ins().send(EVENT_KEY::PLAY_SOUND, EventParam{id, {}, {}});
}

// The XOR runs over the raw bytes and Base64 lies over them directly: reading XORed bytes back as text in
// between would lose every byte that is not valid UTF-8.
std::string CommFun::EncodeStr(std::string_view text, int key) {
  std::string bytes(text);
  Encypt(bytes, key);
  return crypto::base64Encode(bytes);
}

std::string CommFun::DecodeStr(std::string_view text, int key) {
  if (text.empty()) return {};
  std::optional<std::string> bytes = crypto::base64Decode(text);
  // A text that is not Base64 comes back unchanged, without the XOR.
  if (!bytes) return std::string(text);
  // XOR with the same key undoes itself, so this one call serves both directions.
  Encypt(*bytes, key);
  return *bytes;
}

std::string CommFun::Base64Encode(std::string_view text) {
  return crypto::base64Encode(text);
}

std::string CommFun::Base64Decode(std::string_view text) {
  std::optional<std::string> bytes = crypto::base64Decode(text);
  return bytes ? *bytes : std::string(text);
}

std::string CommFun::UrlDeCode(std::string_view text) {
  std::optional<std::string> decoded = crypto::urlDecode(text);
  return decoded ? *decoded : std::string(text);
}

void CommFun::Encypt(std::string& bytes, int key) {
  // Only the low eight bits of the key count: 0x141 acts like 0x41.
  const auto k = static_cast<unsigned char>(key & 0xFF);
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ k);
}
