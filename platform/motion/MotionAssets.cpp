/*
 * Turns asset names into shared, immutable skeletons and clips, through one cache per kind that
 * lives as long as the program. A load asks the cache first, then checks the name, reads the JSON
 * under the root and parses it, and stores the outcome whether it worked or not. Registration
 * writes into the same caches, so registered data answers later loads without touching the disk. A
 * counter beside the clip cache tells callers that keep clip pointers when to ask again.
 */
#include "platform/motion/MotionAssets.h"

#include <cstddef>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/TextMap.h"

namespace motion {
namespace {

std::filesystem::path& root() {
  static std::filesystem::path folder = MATCH3_ASSETS_DIR;
  return folder;
}

// Found by a hash of the name: every new piece's first fall and bounce ask for their clip by name.
template <class T>
using Cache = engine::TextMap<std::shared_ptr<const T>>;

Cache<SkeletonData>& skeletons() {
  static Cache<SkeletonData> cache;
  return cache;
}

Cache<ClipData>& clips() {
  static Cache<ClipData> cache;
  return cache;
}

unsigned clipVersion = 0;

// Refuses ".." only as a whole path part: "a/../b" fails while "a..b" passes. Backslashes and
// colons already fail the character test.
bool isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '/' || c == '.' || c == ' ';
    if (!plain) return false;
  }
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<nlohmann::json> readJson(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file);
  if (!in) {
    why = "cannot be read";
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value, which is tested next.
  auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    why = "is not valid JSON";
    return std::nullopt;
  }
  return json;
}

// Reads and caches one asset; a failure is cached too, so it is logged once.
template <class T, class Parse>
std::shared_ptr<const T> load(Cache<T>& cache, std::string_view kind, std::string_view name, Parse parse) {
  // A hit may hold null from an earlier failure; returning it here is what keeps the log to one
  // line.
  if (const auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<const T> result;
  std::string why;
  if (!isSafeName(name)) {
    why = "is not a valid asset name";
  } else {
    // Kind "clip" and name "board/fall" give <root>/clips/board/fall.json.
    const auto file = root() / (std::string(kind) + "s") / (std::string(name) + ".json");
    if (auto json = readJson(file, why)) {
      if (auto parsed = parse(*json, &why)) result = std::make_shared<const T>(std::move(*parsed));
    }
  }
  if (!result) engine::logError(std::string(kind) + " \"" + std::string(name) + "\" " + why);
  cache.emplace(std::string(name), result);
  return result;
}

}  // namespace

// The cache must go too, since the same names now mean other files. Registered assets are dropped
// with it, so set the root before registering.
void setMotionAssetRoot(std::filesystem::path folder) {
  root() = std::move(folder);
  clearMotionAssetCache();
}

const std::filesystem::path& motionAssetRoot() {
  return root();
}

std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view name) {
  return load<SkeletonData>(skeletons(), "skeleton", name,
                            [](const nlohmann::json& j, std::string* why) { return skeletonFromJson(j, why); });
}

std::shared_ptr<const ClipData> loadClip(std::string_view name) {
  return load<ClipData>(clips(), "clip", name,
                        [](const nlohmann::json& j, std::string* why) { return clipFromJson(j, why); });
}

void registerSkeleton(std::string name, std::shared_ptr<const SkeletonData> data) {
  skeletons().insert_or_assign(std::move(name), std::move(data));
}

// Replaces an earlier entry, a cached failure included; holders of the old pointer keep the old
// clip.
void registerClip(std::string name, std::shared_ptr<const ClipData> clip) {
  clips().insert_or_assign(std::move(name), std::move(clip));
  ++clipVersion;
}

int registerMotionTable(const nlohmann::json& table) {
  if (!table.is_object()) {
    engine::logError("motion table is not an object");
    return 0;
  }
  int registered = 0;
  if (table.contains("clips")) {
    std::string errors;
    // Errors do not stop the loop below: whatever clips the library did take are still registered.
    const ClipLibrary library = ClipLibrary::fromJson(table, &errors);
    if (!errors.empty()) engine::logError("motion table: " + errors);
    for (const auto& [name, clip] : library.clips()) {
      registerClip(name, std::make_shared<const ClipData>(clip));
      ++registered;
    }
  }
  const auto entries = table.find("skeletons");
  if (entries == table.end()) return registered;
  if (!entries->is_object()) {
    engine::logError("motion table: \"skeletons\" is not an object");
    return registered;
  }
  for (const auto& [name, entry] : entries->items()) {
    // The short form {"idle": {...}} is wrapped as {"animations": {"idle": {...}}}. An
    // "animations" member marks the whole form, so a short entry cannot use that word as an
    // animation's name.
    const nlohmann::json whole =
        entry.is_object() && entry.contains("animations") ? entry : nlohmann::json{{"animations", entry}};
    std::string why;
    auto data = skeletonFromJson(whole, &why);
    if (!data) {
      engine::logError("motion table: skeleton \"" + name + "\" " + why);
      continue;
    }
    if (data->name.empty()) data->name = name;
    registerSkeleton(name, std::make_shared<const SkeletonData>(std::move(*data)));
    ++registered;
  }
  return registered;
}

void clearMotionAssetCache() {
  skeletons().clear();
  clips().clear();
  ++clipVersion;
}

// Loading a clip from disk leaves the count alone. Compare it for equality, not order, as an
// unsigned count wraps.
unsigned clipAssetsVersion() {
  return clipVersion;
}

}  // namespace motion
