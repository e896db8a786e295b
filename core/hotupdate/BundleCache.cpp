/*
 * Stores bundles on disk and accepts a file only by its size and md5. A download lands at the
 * bundle's incoming path, take checks it there and renames it to its version number, and holds
 * checks the stored file again at each look-up. These steps share nothing but the paths built by
 * file and incoming.
 */
#include "core/hotupdate/BundleCache.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "core/util/Digest.h"

namespace fs = std::filesystem;

// The size test comes first, so a file cut short is refused without hashing. A missing or
// unreadable file, or an exception while hashing, counts as no match.
bool fileMatches(const fs::path& file, std::int64_t size, std::string_view md5) {
  std::error_code error;
  const auto actual = fs::file_size(file, error);
  if (error || static_cast<std::int64_t>(actual) != size) return false;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return false;
  try {
    return md5Hex(stream) == md5;
  } catch (const std::exception&) {
    return false;
  }
}

fs::path BundleCache::file(std::string_view id, int version) const {
  return folder_ / std::string(id) / std::to_string(version);
}

fs::path BundleCache::incoming(std::string_view id) const {
  return folder_ / std::string(id) / "incoming";
}

// Must not run during a download, as it would delete the file being written. A missing cache
// folder gives 0.
int BundleCache::removePartialDownloads() {
  // The names the downloads use: incoming() and the client's temporary ".incoming.XXXXXX" beside it.
  const std::string partial = "." + incoming("x").filename().string() + ".";
  int removed = 0;
  std::error_code error;
  for (const auto& bundle : fs::directory_iterator(folder_, error)) {
    if (!bundle.is_directory(error)) continue;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(bundle.path(), error)) {
      const std::string name = entry.path().filename().string();
      if (name == incoming("x").filename().string() || name.starts_with(partial)) stale.push_back(entry.path());
    }
    // Deleted after the listing ends, so the folder does not change under its iterator.
    for (const fs::path& path : stale) removed += fs::remove(path, error) ? 1 : 0;
  }
  return removed;
}

bool BundleCache::holds(std::string_view id, int version, std::int64_t size, std::string_view md5) const {
  return fileMatches(file(id, version), size, md5);
}

BundleCache::Taken BundleCache::take(std::string_view id, int version, std::int64_t size, std::string_view md5,
                                     std::string* why) {
  const fs::path downloaded = incoming(id);
  std::error_code error;
  if (!fileMatches(downloaded, size, md5)) {
    if (why) *why = "its size or md5 differs from the list";
    fs::remove(downloaded, error);
    return Taken::Mismatch;
  }
  const fs::path target = file(id, version);
  fs::rename(downloaded, target, error);
  if (error) {
    if (why) *why = "it cannot be moved into the cache: " + error.message();
    fs::remove(downloaded, error);
    return Taken::Failed;
  }
  // Other versions go only once the move has worked: if moving in version 5 fails, version 4
  // stays.
  std::vector<fs::path> older;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
    if (entry.path() != target) older.push_back(entry.path());
  }
  for (const fs::path& path : older) fs::remove_all(path, error);
  return Taken::Stored;
}
