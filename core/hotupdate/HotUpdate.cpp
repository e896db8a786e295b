/*
 * Runs the bundle update as a chain of routines and callbacks. start fetches the stamp,
 * GetBuildingTime chooses between the stored bundles and a fresh list, and both ways fill m_Lists
 * and hand it to requestAll. Each bundle request raises the shared RequestCount and comes back
 * through FinishAb, which lowers it and lets checkFinish decide whether the run is over.
 * FinishSucceed then restarts the clock and loads the game scene once. isCache, fixed when a line
 * is parsed, splits the bundles between the cache phase and the one StartUpdate begins.
 */
#include "core/hotupdate/HotUpdate.h"

#include <chrono>
#include <memory>

#include "core/data/LocalData.h"
#include "core/hotupdate/BundleFetch.h"
#include "core/util/Commonfun.h"
#include "core/util/FileOps.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/net/FrameHttp.h"

engine::Handle<HotUpdate> HotUpdate::_instance;

namespace {

constexpr std::size_t kMaxStampLength = 256;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

void warn(const std::string& text) {
  engine::logWarning("hot update: " + text);
}

}  // namespace

void HotUpdate::start() {
  _instance = this;
  // The counter is static, so a value left by an earlier updater would keep checkFinish from
  // ending this run.
  HotUpdateResource::RequestCount = 0;
  object().setSurvivesSceneLoad(true);
  engine::time::setTimeScale(0);
  showPanel();

  std::string why;
  base_ = contentServerBase(settings.baseUrl, &why);
  if (!base_) warn(why + "; only cached bundles are loaded");
  if (!settings.cacheFolder.empty()) cache_.emplace(settings.cacheFolder);
  if (!cache_) warn("no cache folder is set; no bundle can load");
  if (cache_) {
    if (const int removed = cache_->removePartialDownloads())
      warn("removed " + std::to_string(removed) + " partial download(s) left by an earlier run");
  }

  // An empty stamp sends GetBuildingTime straight to the stored bundles, so from here FetchText
  // runs only with base_ set and may dereference it.
  if (!base_) {
    GetBuildingTime("");
    return;
  }
  startRoutine(FetchText(kBuildingTimeFile, &HotUpdate::GetBuildingTime));
}

void HotUpdate::update() {
  refreshPanel();
}

void HotUpdate::onDestroy() {
  // An updater that goes before it finished must not leave the game clock stopped.
  if (!changeScene_) engine::time::setTimeScale(1);
}

// name is taken by value because the coroutine still uses it after the caller's argument is gone.
// A failed request passes on an empty text, which both continuations answer by loading the stored
// bundles.
engine::Routine HotUpdate::FetchText(std::string name, void (HotUpdate::*then)(const std::string&)) {
  net::HttpRequest request = net::getRequest(contentFileUrl(*base_, name));
  request.timeout = settings.requestTimeout;
  std::shared_ptr<net::HttpOperation> reply = net::request(std::move(request));
  co_await reply;
  std::string text;
  if (reply->response().ok()) {
    text = reply->response().body;
  } else {
    warn(name + " did not arrive (" + reply->response().error + "); falling back to the cached bundles");
  }
  (this->*then)(text);
}

void HotUpdate::GetBuildingTime(const std::string& text) {
  BuildingTime = trimmed(text);
  if (BuildingTime.size() > kMaxStampLength) {
    warn("the build stamp is longer than " + std::to_string(kMaxStampLength) + " characters; ignored");
    BuildingTime.clear();
  }
  if (BuildingTime.empty() || BuildingTime == LocalBuildingTime()) {
    LosdCacheResource();
    return;
  }
  startRoutine(FetchText(kBundleListFile, &HotUpdate::AssetBundleVersion));
}

void HotUpdate::LosdCacheResource() {
  m_hotUpdateType2 = HotUpdateType2::AllCache;
  m_Lists.clear();
  for (const std::string& id : storedBundleIds()) {
    const std::string line = LocalData::GetString(std::string(hotupdate_keys::kBaseInfo) + id, "");
    std::string why;
    std::optional<HotUpdateResource> resource = HotUpdateResource::FromListLine(line, settings.maxBundleBytes, &why);
    if (!resource || resource->id != id) {
      warn("the stored line of bundle " + id + " is unusable (" + why + "); skipped");
      continue;
    }
    m_Lists.insert_or_assign(id, std::move(*resource));
  }
  listRead_ = true;
  requestAll(HotUpdateType::Cache);
}

void HotUpdate::AssetBundleVersion(const std::string& text) {
  if (text.empty()) {
    LosdCacheResource();
    return;
  }
  m_Lists.clear();
  const std::vector<std::string> lines = splitLines(text);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (trimmed(lines[i]).empty()) continue;
    std::string why;
    std::optional<HotUpdateResource> resource =
        HotUpdateResource::FromListLine(trimmed(lines[i]), settings.maxBundleBytes, &why);
    if (!resource) {
      refuseRun("list line " + std::to_string(i) + " refused (" + why + ")");
      continue;
    }
    std::string id = resource->id;
    m_Lists.insert_or_assign(std::move(id), std::move(*resource));
  }
  // With 2 of 5 bundles changed this gives Part, with 5 of 5 AllUpdate. Even 0 of 5 gives Part and
  // an empty list AllUpdate, never AllCache, so a run with a list ends only after StartUpdate.
  m_hotUpdateType2 =
      AssetBundleCount() < static_cast<int>(m_Lists.size()) ? HotUpdateType2::Part : HotUpdateType2::AllUpdate;
  listRead_ = true;
  requestAll(HotUpdateType::Cache);
}

void HotUpdate::StartUpdate() {
  // A second press does nothing. A press while cache loads are still running is accepted, since
  // both phases share RequestCount and the run ends when it reaches zero.
  if (!listRead_ || isUpdataBuildingTime || changeScene_) return;
  isUpdataBuildingTime = true;
  requestAll(HotUpdateType::Update);
}

void HotUpdate::requestAll(HotUpdateType type) {
  // A bundle served from the cache completes inside its routine's first segment; the completion check
  // waits until every request of the phase is out.
  issuing_ = true;
  std::vector<std::string> ids;
  for (const auto& entry : m_Lists) ids.push_back(entry.first);
  for (const std::string& id : ids) RequestAssetBundle(id, type);
  issuing_ = false;
  checkFinish();
}

void HotUpdate::RequestAssetBundle(const std::string& id, HotUpdateType type) {
  const auto found = m_Lists.find(id);
  if (found == m_Lists.end()) return;
  const bool changed = !found->second.isCache;
  const bool wanted = type == HotUpdateType::All || (type == HotUpdateType::Update && changed) ||
                      (type == HotUpdateType::Cache && !changed);
  if (!wanted) return;
  // Counted before either branch, because FinishAb takes one off on both.
  ++HotUpdateResource::RequestCount;
  if (!cache_) {
    FinishAb(id, std::nullopt);
    return;
  }
  // A changed bundle asks for the stored version plus one, so its earlier copy stays addressable
  // under the old number.
  BundleFetch request{base_.value_or(""),     id, found->second.versionCache, found->second.size, found->second.md5,
                      settings.requestTimeout};
  startRoutine(fetchBundle(*cache_, std::move(request),
                           [this, id](std::optional<std::filesystem::path> file) { FinishAb(id, std::move(file)); }));
}

void HotUpdate::FinishAb(const std::string& id, std::optional<std::filesystem::path> file) {
  --HotUpdateResource::RequestCount;
  auto found = m_Lists.find(id);
  if (found != m_Lists.end()) {
    HotUpdateResource& resource = found->second;
    resource.ab = std::move(file);
    // A changed bundle that fails marks the run incomplete and falls back to its earlier copy. An
    // unchanged one that fails is only logged and does not hold back the stamp.
    if (!resource.ab && !resource.isCache) {
      incomplete_ = true;
      resource.ab = storedCopy(id);
      warn("bundle " + id + (resource.ab ? " did not update; its cached copy is used for this run" : " did not load"));
    } else if (!resource.ab) {
      warn("bundle " + id + " did not load");
    } else if (!resource.isCache) {
      // Saved only on arrival: a failed bundle keeps its old stored md5 and so counts as changed
      // when the list is read again.
      resource.Save();
      ++FinishCount;
      FinishSize += resource.size;
    }
  }
  checkFinish();
}

std::optional<std::filesystem::path> HotUpdate::storedCopy(const std::string& id) const {
  if (!cache_) return std::nullopt;
  const std::string line = LocalData::GetString(std::string(hotupdate_keys::kBaseInfo) + id, "");
  std::optional<HotUpdateResource> stored = HotUpdateResource::FromListLine(line, settings.maxBundleBytes);
  // Here isCache means that the stored line and the separately stored md5 agree, so versionCache
  // is the stored version without the extra one.
  if (!stored || stored->id != id || !stored->isCache) return std::nullopt;
  if (!cache_->holds(id, stored->versionCache, stored->size, stored->md5)) return std::nullopt;
  return cache_->file(id, stored->versionCache);
}

void HotUpdate::checkFinish() {
  if (issuing_ || changeScene_ || HotUpdateResource::RequestCount > 0) return;
  // After the cache phase of a listed run neither branch applies, and the updater waits for
  // StartUpdate.
  if (m_hotUpdateType2 == HotUpdateType2::AllCache) {
    FinishSucceed();
  } else if (isUpdataBuildingTime) {
    if (incomplete_) {
      warn("the update is incomplete; it runs again at the next start");
    } else {
      LocalData::SetString(hotupdate_keys::kBuildingTime, BuildingTime);
    }
    FinishSucceed();
  }
}

void HotUpdate::refuseRun(const std::string& why) {
  warn(why);
  incomplete_ = true;
}

void HotUpdate::FinishSucceed() {
  if (changeScene_) return;
  changeScene_ = true;
  engine::time::setTimeScale(1);
  if (auto* panel = panel_.get()) panel->setActive(false);
  engine::loadScene(kGameScene);
}

std::int64_t HotUpdate::AssetBundleSize() const {
  std::int64_t total = 0;
  for (const auto& [id, resource] : m_Lists) {
    // Save leaves isCache alone, so arrived bundles still count and the total that
    // FinishPercentDes divides by does not shrink as they come in.
    if (!resource.isCache) total += resource.size;
  }
  return total;
}

std::string HotUpdate::AssetBundleSizeDes() const {
  return Commonfun::FormatSizeMB(AssetBundleSize());
}

int HotUpdate::AssetBundleCount() const {
  int count = 0;
  for (const auto& [id, resource] : m_Lists) count += resource.isCache ? 0 : 1;
  return count;
}

std::string HotUpdate::FinishPercentDes() const {
  const std::int64_t total = AssetBundleSize();
  if (total == 0) return "0%";
  // Multiplied first because the division drops the fraction: 3 of 8 bytes gives 300 / 8 = 37,
  // while 3 / 8 * 100 would give 0.
  return std::to_string(FinishSize * 100 / total) + "%";
}

std::string HotUpdate::LocalBuildingTime() {
  return LocalData::GetString(hotupdate_keys::kBuildingTime, "");
}

void HotUpdate::MyStartCoroutine(engine::Routine routine) {
  if (HotUpdate* updater = _instance.get()) {
    updater->startRoutine(std::move(routine));
  } else {
    engine::logWarning("hot update: no updater runs; the routine is dropped");
  }
}
