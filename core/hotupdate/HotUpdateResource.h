#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Kind of one bundle request: always, only an unchanged bundle, only a changed one.
enum class HotUpdateType { All = 0, Cache = 1, Update = 2 };
// Overall state of an update run: nothing to download, some bundles changed, every bundle changed.
enum class HotUpdateType2 { AllCache = 0, Part = 1, AllUpdate = 2 };

// One bundle of the content server's list, with what the previous runs stored about it.
class HotUpdateResource {
 public:
  // Reads one list line "{{id = ...},{md5 = ...},{size = ...}}" (entries in any order). Nothing, with the
  // reason in why, when an entry is missing or fails its check: the id (isValidBundleId), the md5
  // (32 hex digits) or the size (a whole number of bytes from 0 to maxBytes).
  static std::optional<HotUpdateResource> FromListLine(std::string_view line, std::int64_t maxBytes,
                                                       std::string* why = nullptr);

  // The line as stored: rebuilt from the checked entries, not the text received.
  std::string baseInfo;
  std::string id;
  std::string md5;  // lower case
  std::int64_t size = 0;
  bool isCache = false;  // the stored md5 of this id is this md5
  int versionCache = 1;  // the stored version, one more when the bundle changed
  // The bundle's file in the cache once it loaded and matched its size and md5.
  std::optional<std::filesystem::path> ab;

  // Remembers the bundle as downloaded: its md5, version and line, and its id in the id list (once).
  void Save() const;

  // Bundle requests in flight.
  static int RequestCount;
};

// Preference keys of the updater.
namespace hotupdate_keys {
inline constexpr std::string_view kBuildingTime = "HotUpdateFlagBuildingTime";
inline constexpr std::string_view kAssetBundleIds = "HotUpdateFlagAssetBundleIds";
inline constexpr std::string_view kMd5 = "HotUpdateFlagmd5";
inline constexpr std::string_view kVersion = "HotUpdateFlagversion";
inline constexpr std::string_view kBaseInfo = "HotUpdateFlagbaseInfo";
}  // namespace hotupdate_keys

// The ids of the bundles ever downloaded, each once, in the order first stored; pieces that are no valid
// id are left out.
std::vector<std::string> storedBundleIds();
