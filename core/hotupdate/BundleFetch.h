#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/hotupdate/BundleCache.h"
#include "platform/engine/Routine.h"

// One bundle wanted at a version, with the size and md5 it must have.
struct BundleFetch {
  std::string base;  // checked content server base (contentServerBase); empty: cache only
  std::string id;    // passed isValidBundleId
  int version = 1;
  std::int64_t size = 0;
  std::string md5;
  std::chrono::milliseconds timeout{15000};
};

// Serves the bundle from the cache when the cache holds it as expected; otherwise downloads it from the base,
// checks its size and md5 and takes it into the cache. done gets the cached file, or nothing (with a log line)
// when it could not be had. A cache hit calls done inside the routine's first segment. Start it on the
// component that owns done's target, so that the two end together.
engine::Routine fetchBundle(BundleCache cache, BundleFetch request,
                            std::function<void(std::optional<std::filesystem::path>)> done);
