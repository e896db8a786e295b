/*
 * Replaces whole files through a temporary file that is flushed and then renamed over the target,
 * so a reader opening the path gets the old content or the new, not a mixture.
 * writeFileIfChanged() compares with readWholeFile() first and skips an equal write.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace store {
namespace {

// Reads errno, so call it before anything else can change that value.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error) {
  // The temporary file shares the target's folder because rename() cannot cross file systems.
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();

  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(error, "cannot create a temporary file in " + folder.string());
  // Flushed before the rename, so a crash cannot leave the new name on unwritten data.
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  // close() stands first so that it runs even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
    // unlink() may overwrite the errno that fail() is to report.
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail(error, "cannot write " + file.string());
  }

  // The rename itself is durable only once the folder is flushed.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool writeFileIfChanged(const std::filesystem::path& file, std::string_view content, std::string* error,
                        bool* changed) {
  if (changed) *changed = false;
  // A missing or unreadable file gives no value, so it is written.
  if (const std::optional<std::string> old = readWholeFile(file); old && *old == content) return true;
  if (!writeFileAtomically(file, content, error)) return false;
  if (changed) *changed = true;
  return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

}  // namespace store
