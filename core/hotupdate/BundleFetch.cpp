/*
 * Gets one bundle file, from the cache if it matches, else over the network with a limit on time
 * and bytes. Every path that runs to its end calls done exactly once, which lets a caller count
 * its outstanding fetches.
 */
#include "core/hotupdate/BundleFetch.h"

#include <memory>

#include "core/hotupdate/ContentServer.h"
#include "platform/engine/Log.h"
#include "platform/net/FrameHttp.h"
#include "platform/store/DataFolder.h"

namespace {

void warn(const std::string& text) {
  engine::logWarning("hot update: " + text);
}

}  // namespace

engine::Routine fetchBundle(BundleCache cache, BundleFetch request,
                            std::function<void(std::optional<std::filesystem::path>)> done) {
  // Refers to the request held by value in the coroutine, so it stays valid across the wait below.
  const std::string& id = request.id;
  if (cache.holds(id, request.version, request.size, request.md5)) {
    done(cache.file(id, request.version));
    co_return;
  }
  if (request.base.empty()) {
    warn("bundle " + id + " is not cached and there is no content server");
    done(std::nullopt);
    co_return;
  }
  std::string error;
  if (!store::ensureFolder(cache.incoming(id).parent_path(), &error)) {
    warn("bundle " + id + " has no cache folder: " + error);
    done(std::nullopt);
    co_return;
  }

  std::shared_ptr<net::HttpOperation> download = net::download(contentFileUrl(request.base, id), cache.incoming(id));
  const net::HttpOperation* transfer = download.get();
  const auto deadline = std::chrono::steady_clock::now() + request.timeout;
  const std::int64_t size = request.size;
  // Watching the byte count stops an oversized transfer early: with size 1000, byte 1001 ends the
  // wait, while exactly 1000 bytes still wait for done. The raw pointer is valid because download
  // keeps the operation alive.
  co_await engine::waitUntil([transfer, deadline, size] {
    return transfer->done() || transfer->received() > size || std::chrono::steady_clock::now() >= deadline;
  });
  // Testing done first means a transfer that finishes just as the deadline passes is still used.
  if (!download->done()) {
    warn("bundle " + id + (download->received() > size ? " is larger than the list says" : " timed out"));
    download.reset();  // cancels the transfer
    done(std::nullopt);
    co_return;
  }
  if (!download->response().ok()) {
    warn("bundle " + id + " did not arrive: " + download->response().error);
    done(std::nullopt);
    co_return;
  }
  std::string why;
  if (cache.take(id, request.version, request.size, request.md5, &why) != BundleCache::Taken::Stored) {
    warn("bundle " + id + " refused: " + why);
    done(std::nullopt);
    co_return;
  }
  done(cache.file(id, request.version));
}
