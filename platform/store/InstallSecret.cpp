/*
 * Reads the install's secret from its file, or makes one and stores it on first use. The file is
 * created exclusively, so when two processes start together one creates it and the other reads
 * back what the first wrote. Callers get either a well-formed secret or nothing.
 */
#include "platform/store/InstallSecret.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/crypto/RandomId.h"
#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"

namespace store {
namespace {

constexpr std::size_t kSecretBytes = 32;

// The length must match exactly: 64 digits followed by a newline make 65 characters and are
// refused, as are uppercase digits.
bool isSecret(const std::string& text) {
  if (text.size() != kSecretBytes * 2) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Writes the whole text to a file made with owner-only permissions, or fails when the file exists.
bool createOwnerOnly(const std::filesystem::path& file, const std::string& text, std::string* error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  // write may take only part of the text: after 40 of 64 bytes the next turn offers the remaining
  // 24. A call interrupted by a signal is simply repeated.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = std::strerror(errno);
      ::close(fd);
      ::unlink(file.c_str());
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) *error = "cannot flush";
  return synced;
}

}  // namespace

std::optional<std::string> installSecret(const std::filesystem::path& file) {
  if (std::optional<std::string> text = readWholeFile(file)) {
    if (isSecret(*text)) return text;
    engine::logError("Install secret: " + file.string() + " holds no secret; a new one replaces it");
    std::error_code ignored;
    // The old file has to go first, because the exclusive create below fails on an existing one. A
    // failed removal therefore shows up there, so its own error can be dropped.
    std::filesystem::remove(file, ignored);
  }
  std::string error;
  if (!ensureFolder(file.parent_path(), &error)) {
    engine::logError("Install secret: " + error);
    return std::nullopt;
  }
  const std::string secret = crypto::randomHex(kSecretBytes);
  if (createOwnerOnly(file, secret, &error)) return secret;
  // Another process may have made it between the read and the create.
  if (std::optional<std::string> text = readWholeFile(file); text && isSecret(*text)) return text;
  engine::logError("Install secret: cannot write " + file.string() + ": " + error);
  return std::nullopt;
}

}  // namespace store
