/*
 * Turns an address into a cache file name by hashing, then starts one of two routines on the host:
 * one reads the stored bytes, the other fetches them, shows the picture and stores it. Both decode
 * through LoadMgr::decodeTexture and hand the result to SetTextureForRawImage. The existence of
 * the cache file alone picks the routine, so downloadImage writes a file only after its bytes have
 * decoded. Targets travel as handles because they can be destroyed while a routine waits.
 */
#include "sdk/ui/AsyncDownload.h"

#include <algorithm>

#include "core/util/UtilityEnv.h"
#include "platform/media/Texture.h"
#include "platform/net/FrameHttp.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "sdk/CommFun.h"
#include "sdk/ui/LoadMgr.h"

namespace {

// Decodes UTF-8 by hand. A stray byte, or a sequence cut off by the end of the text, gives one
// U+FFFD and moves on by one byte. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
std::vector<std::uint16_t> utf16Units(std::string_view s) {
  std::vector<std::uint16_t> units;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b >> 5) == 0x6 && i + 1 < s.size()) {
      cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      len = 2;
    } else if ((b >> 4) == 0xE && i + 2 < s.size()) {
      cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      len = 3;
    } else if ((b >> 3) == 0x1E && i + 3 < s.size()) {
      cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      len = 4;
    }
    i += len;
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      // A code point past 16 bits becomes a surrogate pair: 0x1F600 leaves 0xF600, which splits
      // into 0xD83D and 0xDE00.
      cp -= 0x10000;
      units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<std::uint16_t>(cp > 0xFFFF ? 0xFFFD : cp));
    }
  }
  return units;
}

engine::Routine applyCached(std::filesystem::path file, std::string url, engine::Handle<engine::SceneObject> target,
                            std::function<void()> callback) {
  CommFun::Log("获取缓存文件: file:///" + file.string() + "," + url);
  co_await engine::nextFrame();
  std::optional<std::string> bytes = store::readWholeFile(file);
  engine::SceneObject* t = target.get();
  if (!t) co_return;
  // A file that cannot be read or decoded gives a null texture, which SetTextureForRawImage
  // ignores; the callback still runs.
  SetTextureForRawImage(bytes ? LoadMgr::decodeTexture(*bytes) : nullptr, t);
  if (callback) callback();
}

engine::Routine downloadImage(std::filesystem::path file, std::string url, engine::Handle<engine::SceneObject> target,
                              bool hasTarget, std::function<void()> callback) {
  CommFun::Log("downloading new image:" + file.string());
  auto reply = net::get(url);
  co_await reply;
  const net::HttpResponse& response = reply->response();
  if (!response.ok()) {
    CommFun::LogErr("downloading Fail url=" + url + ",error: " + response.error);
    co_return;
  }
  std::shared_ptr<media::Texture> texture = LoadMgr::decodeTexture(response.body);
  if (!texture) {
    CommFun::LogErr("downloading Fail url=" + url + ",error: not a picture");
    co_return;
  }
  if (engine::SceneObject* t = target.get()) SetTextureForRawImage(texture, t);
  // hasTarget separates a call made without a target, which still gets its callback, from a target
  // destroyed during the fetch, which does not. The callback runs before this routine writes the
  // cache file.
  if (!hasTarget || target) {
    if (callback) callback();
  }
  std::string error;
  if (!store::writeFileAtomically(file, response.body, &error))
    CommFun::LogErr("Save Cahe Fail url=" + url + ",error:" + error);
  else
    CommFun::Log("缓存文件:" + file.string());
}

}  // namespace

AsyncDownload::AsyncDownload(engine::Component& host) : host_(&host) {
  const std::string& data = utilityEnv().persistentDataPath;
  folder_ = std::filesystem::path(data.empty() ? "." : data) / "ImageCache";
  store::ensureFolder(folder_);
}

// Unsigned accumulators let the products wrap at 32 bits. For "a", h1 becomes (5381 * 33) ^ 97 =
// 177604, h2 stays 5381 and the result is 372029373. The values name files on disk, so a changed
// formula would no longer find pictures stored earlier.
std::int32_t AsyncDownload::TextHash(std::string_view text) {
  std::uint32_t h1 = 5381, h2 = 5381;
  const std::vector<std::uint16_t> units = utf16Units(text);
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == 0) break;
    std::uint32_t& acc = (i % 2 == 0) ? h1 : h2;
    acc = (acc * 33u) ^ units[i];
  }
  return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::filesystem::path AsyncDownload::cacheFile(std::string_view url) const {
  return folder_ / std::to_string(TextHash(url));
}

bool AsyncDownload::IsAsyncImageCached(std::string_view url) const {
  return std::filesystem::exists(cacheFile(url));
}

void AsyncDownload::SetAsyncImage(const std::string& url, engine::SceneObject* target, std::function<void()> callback) {
  if (url.empty()) {
    CommFun::Log(" url is empty !! ");
    return;
  }
  engine::Component* host = host_.get();
  if (!host) return;
  const std::filesystem::path file = cacheFile(url);
  if (std::filesystem::exists(file)) {
    if (target) host->startRoutine(applyCached(file, url, target, std::move(callback)));
    return;
  }
  host->startRoutine(downloadImage(file, url, target, target != nullptr, std::move(callback)));
}

void SetTextureForRawImage(const std::shared_ptr<media::Texture>& texture, engine::SceneObject* target) {
  if (!texture || !target) return;
  auto* image = target->getComponent<ui::RawImage>();
  auto* box = target->getComponent<ui::RectTransform>();
  if (!image || !box) return;
  // Read first, because setNativeSize() changes the box. A 100 x 50 box and a 200 x 200 texture
  // give min(0.5, 0.25) = 0.25, so the picture shows at 50 x 50.
  const engine::Vec2 before = box->size();
  image->setTexture(texture);
  image->setNativeSize();
  const engine::Vec2 after = box->size();
  if (after.x <= 0 || after.y <= 0) return;
  const float scale = std::min(before.x / after.x, before.y / after.y);
  target->transform().setLocalScale({scale, scale, 1});
}
