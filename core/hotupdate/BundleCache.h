#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The downloaded bundles on disk: <folder>/<id>/<version>, one version kept per bundle. A file is only
// ever taken into the cache, and only ever served from it, when its size and md5 are the ones expected.
// Ids must have passed isValidBundleId.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path file(std::string_view id, int version) const;
  // Where a download of the bundle is written before it is checked.
  std::filesystem::path incoming(std::string_view id) const;

  // The cached file of that version when it is there and matches.
  bool holds(std::string_view id, int version, std::int64_t size, std::string_view md5) const;

  // Removes what downloads cut short left in the bundles' folders (a program killed mid-download): the
  // partial files and a downloaded file that was never checked in. The number of files removed.
  int removePartialDownloads();

  enum class Taken { Stored, Mismatch, Failed };
  // Checks the downloaded file and moves it in as that version, removing the bundle's other versions; a
  // file that does not match, or cannot be moved, is deleted.
  Taken take(std::string_view id, int version, std::int64_t size, std::string_view md5, std::string* why = nullptr);

 private:
  std::filesystem::path folder_;
};

// Whether the file has exactly this size and md5 (lower-case hex).
bool fileMatches(const std::filesystem::path& file, std::int64_t size, std::string_view md5);
