#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace media {
class Texture;
}

// Loads pictures from web addresses into raw-image targets and keeps each downloaded picture in the file
// cache "<data folder>/ImageCache/<hash>", the address's text hash as a signed decimal. Routines run on the
// host component and end with it; a target destroyed meanwhile is skipped. Main thread only.
class AsyncDownload {
 public:
  // Keeps the host and creates the cache folder when missing (the persistent data folder of the utility
  // environment; the working folder when it is unset).
  explicit AsyncDownload(engine::Component& host);

  // The 32-bit text hash over the address's UTF-16 code units (two accumulators from 5381, alternate units,
  // acc = acc * 33 ^ unit, stop at a unit 0; h1 + h2 * 1566083941), signed.
  static std::int32_t TextHash(std::string_view text);
  std::filesystem::path cacheFile(std::string_view url) const;
  bool IsAsyncImageCached(std::string_view url) const;

  // Empty address: the log " url is empty !! ", nothing else. Cached: with a target, the cached picture is
  // applied and the callback called (next frame); without a target nothing happens. Uncached: the address
  // is fetched (the client's body cap holds); on success the picture is applied, the callback called and
  // the bytes written to the cache file; a failed or oversized fetch, or an answer that is no picture,
  // leaves no file and no callback.
  void SetAsyncImage(const std::string& url, engine::SceneObject* target, std::function<void()> callback);

 private:
  engine::Handle<engine::Component> host_;
  std::filesystem::path folder_;
};

// Shows a texture at its native size on the target's raw image, then scales the target uniformly so that
// it fits the box it had before. Nothing when the texture, the target or its raw image is missing.
void SetTextureForRawImage(const std::shared_ptr<media::Texture>& texture, engine::SceneObject* target);
