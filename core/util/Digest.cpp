/*
 * Hashes what is left in a stream with an OpenSSL digest and returns it as hex text. The public
 * functions pick the algorithm, streamDigest hands over the bytes block by block, and digestHex
 * owns the context and runs init, update and final in that order. A failing step leaves through
 * fail as an exception, and the context is freed on the way out.
 */
#include "core/util/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

[[noreturn]] void fail(const std::string& cause) {
  throw std::runtime_error("md5file(FileStream fs) fail, error:" + cause);
}

template <class Feed>
std::string digestHex(const EVP_MD* kind, Feed feed) {
  Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), kind, nullptr) != 1) fail("digest unavailable");
  feed([&](const char* data, std::size_t size) {
    if (EVP_DigestUpdate(context.get(), data, size) != 1) fail("digest update failed");
  });
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) fail("digest final failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xF];
  }
  return text;
}

std::string streamDigest(const EVP_MD* kind, std::istream& stream) {
  return digestHex(kind, [&](auto update) {
    std::array<char, 64 * 1024> buffer;
    // The last block usually falls short and puts the stream in its fail state, so gcount decides
    // whether it still counts: 100000 bytes arrive as 65536 and then 34464.
    while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
      update(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad()) fail("read error");
  });
}

}  // namespace

std::string md5Hex(std::istream& stream) {
  return streamDigest(EVP_md5(), stream);
}
std::string sha1Hex(std::istream& stream) {
  return streamDigest(EVP_sha1(), stream);
}
