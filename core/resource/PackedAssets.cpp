/*
 * Resolves relative asset paths against two root folders, the assets folder before the generated
 * one, so a file in the first hides its namesake in the second. findPackedAsset returns the path
 * and readPackedAsset the bytes; both check the path first and skip an empty root, which would
 * otherwise not anchor the lookup to a folder. The roots are shared process-wide state, put back
 * to their defaults by the reset hook.
 */
#include "core/resource/PackedAssets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/engine/Reset.h"
#include "platform/media/SpriteLibrary.h"

namespace core {
namespace {

struct Roots {
  std::filesystem::path assets = MATCH3_ASSETS_DIR;
  std::filesystem::path generated = media::generatedAssetsDir();
};

Roots& roots() {
  static Roots current;
  return current;
}

const engine::ResetHook resetRoots{"core.PackedAssets", engine::ResetLayer::Core, [] { roots() = Roots{}; }};

// Relative, and no part of it climbs out with "..".
bool isSafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // Compares whole parts between slashes, so "a/../b" is refused while "a..b/c" passes. For the
  // last part, end is the path's size and the next start lies beyond it, which ends the loop.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

enum class Read { Absent, Failed, Done };

// The whole of the file when it is a regular one: one open, one fstat and the reads, without the stream and
// path objects (assets are read at every level start). Absent when there is no regular file by that name.
Read readRegularFile(const std::string& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // Only a missing name or a non-folder in the middle of the path counts as Absent; other errors,
  // such as denied access, are Failed.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Read::Absent : Read::Failed;
  struct stat info {};
  Read result = Read::Absent;
  if (::fstat(fd, &info) != 0) {
    result = Read::Failed;
  } else if (S_ISREG(info.st_mode)) {
    text.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
      if (got < 0 && errno == EINTR) continue;
      // A read of 0 before the expected size means the file became shorter after fstat; the
      // shortfall makes the result Failed, so partial text is not returned.
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    result = done == text.size() ? Read::Done : Read::Failed;
  }
  ::close(fd);
  return result;
}

}  // namespace

std::optional<std::filesystem::path> findPackedAsset(std::string_view relativePath) {
  if (!isSafeRelative(relativePath)) return std::nullopt;
  std::filesystem::path relative(relativePath);
  for (const auto* root : {&roots().assets, &roots().generated}) {
    if (root->empty()) continue;
    std::filesystem::path file = *root / relative;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> readPackedAsset(std::string_view relativePath) {
  if (!isSafeRelative(relativePath)) return std::nullopt;
  for (const auto* root : {&roots().assets, &roots().generated}) {
    if (root->empty()) continue;
    std::string file = root->native();
    if (file.back() != '/') file += '/';
    file += relativePath;
    std::string text;
    switch (readRegularFile(file, text)) {
      case Read::Absent:
        continue;
      // Stops the search: a file that exists in the first root but cannot be read is not replaced
      // by its namesake in the second.
      case Read::Failed:
        return std::nullopt;
      case Read::Done:
        return text;
    }
  }
  return std::nullopt;
}

void setPackedAssetRoots(std::filesystem::path assets, std::filesystem::path generated) {
  // Starting from the defaults means an empty argument restores its root instead of keeping an
  // earlier override.
  roots() = Roots{};
  if (!assets.empty()) roots().assets = std::move(assets);
  if (!generated.empty()) roots().generated = std::move(generated);
}

}  // namespace core
