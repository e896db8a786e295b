/*
 * Compares the server's bundle list with the one saved locally and downloads what is new or
 * changed. The steps run in a chain: start, FetchList, Complete, CalculateSize, then
 * DownloadFinished for each queued bundle and DownloadComplete after the last. They share the
 * queue, the local table and a counter of open downloads. The local table changes only for bundles
 * that arrived, and is written back at the end.
 */
#include "core/hotupdate/CheakAssetBundleVersion.h"

#include <memory>

#include "core/hotupdate/BundleFetch.h"
#include "core/util/Commonfun.h"
#include "core/util/FileOps.h"
#include "core/util/NumberParse.h"
#include "platform/engine/Log.h"
#include "platform/net/FrameHttp.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

engine::Handle<CheakAssetBundleVersion> CheakAssetBundleVersion::instance_;

namespace {

std::optional<AssetBundleInfo> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// Changes only A to F, so other wrong letters remain for isMd5 to reject. Lower case is needed
// because the file's md5 is later compared as text.
std::string lowerHex(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool isMd5(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

// An absent md5, size or version leaves the field at its default, but one that is present and
// malformed refuses the whole line. The id is checked first because it becomes a folder name and
// part of the download URL.
std::optional<AssetBundleInfo> AssetBundleInfo::FromLine(std::string_view line, std::int64_t maxBytes,
                                                         std::string* why) {
  const StringDict entries = Commonfun::StringToDictionary(line);
  AssetBundleInfo info;
  if (auto it = entries.find("id"); it != entries.end()) info.id = it->second;
  if (!isValidBundleId(info.id)) return refuse(why, "the id is not a plain bundle name");
  if (auto it = entries.find("md5"); it != entries.end()) {
    info.md5 = lowerHex(it->second);
    if (!isMd5(info.md5)) return refuse(why, "the md5 is not 32 hex digits");
  }
  if (auto it = entries.find("size"); it != entries.end()) {
    const auto size = parseInteger(it->second, 0, maxBytes);
    if (!size) return refuse(why, "the size is no whole number of bytes up to " + std::to_string(maxBytes));
    info.size = *size;
  }
  if (auto it = entries.find("version"); it != entries.end()) {
    // The upper bound keeps the value within int for the cast below.
    const auto version = parseInteger(it->second, 1, 1'000'000'000);
    if (!version) return refuse(why, "the version is no number from 1 on");
    info.version = static_cast<int>(*version);
  }
  return info;
}

// Uses the same keys as FromLine, so a saved line can be read back by it.
std::string AssetBundleInfo::lineInfo() const {
  StringDict entries;
  entries["id"] = id;
  entries["md5"] = md5;
  entries["size"] = std::to_string(size);
  entries["version"] = std::to_string(version);
  return Commonfun::DictionaryToString(entries);
}

// FetchList and CalculateSize dereference base_ unchecked, so the routine may start only after
// this test has passed.
void CheakAssetBundleVersion::start() {
  instance_ = this;
  std::string why;
  base_ = contentServerBase(settings.baseUrl, &why);
  if (!base_) {
    engine::logWarning("hot update: " + why + "; the bundle check is skipped");
    finished_ = true;
    return;
  }
  startRoutine(FetchList());
}

engine::Routine CheakAssetBundleVersion::FetchList() {
  net::HttpRequest request = net::getRequest(contentFileUrl(*base_, "AssetBundleVersion.txt"));
  request.timeout = settings.requestTimeout;
  std::shared_ptr<net::HttpOperation> reply = net::request(std::move(request));
  co_await reply;
  const std::vector<std::string> lines =
      reply->response().ok() ? splitLines(reply->response().body) : std::vector<std::string>{};
  // The first line is the list's stamp, so a reply of one line names no bundles and is treated
  // like a failed request.
  if (lines.size() <= 1) {
    engine::logWarning("hot update: no bundle list arrived; the bundle check is skipped");
    finished_ = true;
    co_return;
  }
  SeverAssetBundleInfo = readLines(lines, &SeverAssetBundleVersion);
  isSucceed = true;
  Complete();
}

// Needs at least one line, since lines[0] is taken as the stamp; both callers check this. A
// refused line is skipped and the rest still count, and when an id appears twice the later valid
// line wins.
std::map<std::string, AssetBundleInfo> CheakAssetBundleVersion::readLines(const std::vector<std::string>& lines,
                                                                          std::string* stamp) {
  std::map<std::string, AssetBundleInfo> infos;
  *stamp = lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    std::optional<AssetBundleInfo> info = AssetBundleInfo::FromLine(lines[i], settings.maxBundleBytes, &why);
    if (!info) {
      engine::logWarning("hot update: bundle line " + std::to_string(i) + " refused (" + why + ")");
      continue;
    }
    std::string id = info->id;
    infos.insert_or_assign(std::move(id), std::move(*info));
  }
  return infos;
}

// With no usable local list the local table is not filled here, so CalculateSize then queues the
// server's bundles as new ones.
void CheakAssetBundleVersion::Complete() {
  const std::vector<std::string> local = Commonfun::Static_ReadTxtFormGame(kLocalFile);
  if (local.size() > 1) LocalAssetBundleInfo = readLines(local, &LocalAssetBundleVersion);
  CalculateSize();
}

// A new bundle keeps the server's version, but a changed one gets the local version plus one:
// local version 4 with another md5 is queued as 5, whatever number the server gives. Bundles known
// only locally are left alone.
void CheakAssetBundleVersion::CalculateSize() {
  for (const auto& [id, server] : SeverAssetBundleInfo) {
    const auto local = LocalAssetBundleInfo.find(id);
    if (local == LocalAssetBundleInfo.end()) {
      queue_[id] = server;
    } else if (local->second.md5 != server.md5) {
      AssetBundleInfo next = server;
      next.version = local->second.version + 1;
      queue_[id] = next;
    } else {
      continue;
    }
    totalSize += server.size;
  }
  if (queue_.empty()) {
    show(kUpToDate);
    finished_ = true;
    return;
  }
  show(Commonfun::FormatSizeMB(totalSize));
  // Set to the full count before the loop, because a cache hit or a missing md5 calls
  // DownloadFinished from inside it. Counting up per bundle would let the first such call reach 0
  // and finish the check early.
  AllDownLoadFlag = static_cast<int>(queue_.size());
  const BundleCache cache(settings.cacheFolder);
  for (const auto& queued : queue_) {
    const std::string& id = queued.first;  // plain references: the completion lambda below captures id
    const AssetBundleInfo& wanted = queued.second;
    if (wanted.md5.empty()) {
      engine::logWarning("hot update: bundle " + id + " has no md5 to check it by; not downloaded");
      // Counted as a failed download, so that the counter can still reach 0.
      DownloadFinished(id, false);
      continue;
    }
    BundleFetch request{*base_, id, wanted.version, wanted.size, wanted.md5, settings.requestTimeout};
    startRoutine(fetchBundle(cache, std::move(request), [this, id](std::optional<std::filesystem::path> file) {
      DownloadFinished(id, file.has_value());
    }));
  }
}

// The id must be in the queue, or at throws. A failed bundle keeps its old local entry, or none,
// so the next check finds the difference and queues it again.
void CheakAssetBundleVersion::DownloadFinished(const std::string& id, bool loaded) {
  const AssetBundleInfo& wanted = queue_.at(id);
  if (loaded) {
    LocalAssetBundleInfo.insert_or_assign(id, wanted);
    downloadSize += wanted.size;
  }
  show(Commonfun::FormatSizeMB(downloadSize) + "/" + Commonfun::FormatSizeMB(totalSize));
  // Sizes of 600 and 200 with the first one loaded give 0.75. The test for a total above 0 avoids
  // dividing by zero when the queued sizes are all 0.
  if (ui::Slider* bar = slider.get(); bar && totalSize > 0)
    bar->setValue(static_cast<float>(static_cast<double>(downloadSize) / static_cast<double>(totalSize)));
  if (--AllDownLoadFlag == 0) DownloadComplete();
}

// Also runs when some downloads failed. The stamp must be the first line, where readLines expects
// it. The list is saved only here, so if the program ends earlier, the next run queues the same
// versions again and finds the finished ones in the cache.
void CheakAssetBundleVersion::DownloadComplete() {
  show(kDownloaded + Commonfun::FormatSizeMB(totalSize));
  std::vector<std::string> lines{SeverAssetBundleVersion};
  for (const auto& [id, info] : LocalAssetBundleInfo) lines.push_back(info.lineInfo());
  Commonfun::Static_SaveTxtFormGame(kLocalFile, lines);
  finished_ = true;
}

void CheakAssetBundleVersion::show(const std::string& text) {
  if (ui::Text* shown = label.get()) shown->setText(text);
}

// Falls back to 1 without a checker or for an unknown id. The local table is loaded in Complete,
// so an answer taken before that is also 1.
int CheakAssetBundleVersion::GetAssetBundleVersion(std::string_view id) {
  const CheakAssetBundleVersion* checker = instance_.get();
  if (!checker) return 1;
  const auto found = checker->LocalAssetBundleInfo.find(std::string(id));
  return found == checker->LocalAssetBundleInfo.end() ? 1 : found->second.version;
}

// Lists finished and failed bundles too, because entries are not taken out of the queue when their
// download ends.
std::vector<std::string> CheakAssetBundleVersion::queued() const {
  std::vector<std::string> ids;
  for (const auto& entry : queue_) ids.push_back(entry.first);
  return ids;
}
