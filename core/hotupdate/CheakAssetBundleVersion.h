#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hotupdate/BundleCache.h"
#include "core/hotupdate/ContentServer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

// One bundle line of the older checker: id, md5, size and version.
struct AssetBundleInfo {
  std::string id;
  std::string md5;
  std::int64_t size = 1;
  int version = 1;

  // Reads "{{id = ...},{md5 = ...},{size = ...},{version = ...}}"; a missing md5 gives "", a missing size or
  // version 1. Nothing, with the reason in why, when the id is no plain bundle name, the md5 is neither
  // absent nor 32 hex digits, the size is out of 0..maxBytes or the version is no number of at least 1.
  static std::optional<AssetBundleInfo> FromLine(std::string_view line, std::int64_t maxBytes,
                                                 std::string* why = nullptr);
  // The line form, entries in the order id, md5, size, version.
  std::string lineInfo() const;
};

// The older bundle checker (no scene uses it; the hot updater replaced it). At start it reads the server's
// bundle list and the local list in the data folder ("/LocalAssetBundleVersion.txt"), queues the bundles
// that are new or whose md5 changed (a changed one one version up), downloads them into the bundle cache,
// each checked against the list, and then writes the local list. A bundle that did not arrive keeps its
// old local line, so it is queued again next time.
class CheakAssetBundleVersion : public engine::Component {
 public:
  static constexpr const char* kLocalFile = "/LocalAssetBundleVersion.txt";
  static constexpr const char* kDefaultStamp = "2019/8/28 11:12:53";
  static constexpr const char* kUpToDate = "最新资源    (✪ω✪)Y";
  static constexpr const char* kDownloaded = "资源下载完毕    (✪ω✪)Y__";

  // Set before the component starts.
  HotUpdateSettings settings;
  engine::Handle<ui::Text> label;
  engine::Handle<ui::Slider> slider;

  void start() override;

  // The local version of a bundle; 1 when unknown or without a checker.
  static int GetAssetBundleVersion(std::string_view id);

  std::string SeverAssetBundleVersion = kDefaultStamp;
  std::string LocalAssetBundleVersion = kDefaultStamp;
  std::map<std::string, AssetBundleInfo> SeverAssetBundleInfo;
  std::map<std::string, AssetBundleInfo> LocalAssetBundleInfo;
  bool isSucceed = false;
  std::int64_t totalSize = 0;
  std::int64_t downloadSize = 0;
  int AllDownLoadFlag = 0;
  // Done: every queued bundle answered (or nothing was queued).
  bool finished() const { return finished_; }
  std::vector<std::string> queued() const;

 private:
  engine::Routine FetchList();
  void Complete();
  void CalculateSize();
  void DownloadFinished(const std::string& id, bool loaded);
  void DownloadComplete();
  void show(const std::string& text);
  std::map<std::string, AssetBundleInfo> readLines(const std::vector<std::string>& lines, std::string* stamp);

  static engine::Handle<CheakAssetBundleVersion> instance_;

  std::optional<std::string> base_;
  std::map<std::string, AssetBundleInfo> queue_;  // id -> the line it gets once it arrived
  bool finished_ = false;
};
