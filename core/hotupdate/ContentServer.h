#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the hot updater fetches from and what it accepts.
struct HotUpdateSettings {
  // The content server's base address: https, or http to 127.0.0.1 (tests). Checked by contentServerBase.
  std::string baseUrl;
  // Folder of the downloaded bundles.
  std::filesystem::path cacheFolder;
  // Each request (stamp, list, every bundle) gives up after this long.
  std::chrono::milliseconds requestTimeout{15000};
  // A list line announcing a larger bundle is refused.
  std::int64_t maxBundleBytes = 256LL * 1024 * 1024;
};

// The base address in its checked form (no trailing "/"), or nothing with the reason in why: the program's one
// address rule (net::serverBase): https://host[:port][/path], or http://127.0.0.1[:port][/path]; a bare host
// gets "https://"; no user part, query or fragment.
std::optional<std::string> contentServerBase(std::string_view address, std::string* why = nullptr);

// A bundle id from the server's list names a URL path segment, preference keys and a cache file, so only
// [A-Za-z0-9_.-]+ of at most 128 characters is taken, without a leading dot and without "..".
bool isValidBundleId(std::string_view id);

// The address of one file under the checked base: the name goes in as one encoded path segment.
std::string contentFileUrl(std::string_view base, std::string_view name);
