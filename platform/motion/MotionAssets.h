#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/motion/Clip.h"
#include "platform/motion/SkeletonData.h"

// The motion assets on disk, read once and cached:
//   <root>/skeletons/<name>.json   one skeleton (see skeletonFromJson)
//   <root>/clips/<name>.json       one clip (see clipFromJson)
// The root is the assets folder unless set. Names are relative paths of plain characters; a name
// that could leave the folder ("..", absolute) is refused. A missing or bad asset gives nothing
// and one error log line, once.
namespace motion {

void setMotionAssetRoot(std::filesystem::path folder);
const std::filesystem::path& motionAssetRoot();

std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view name);
std::shared_ptr<const ClipData> loadClip(std::string_view name);

// Puts an asset in the cache under a name, ahead of any file of that name.
void registerSkeleton(std::string name, std::shared_ptr<const SkeletonData> data);
void registerClip(std::string name, std::shared_ptr<const ClipData> clip);

// Registers every clip and skeleton of a timing table:
//   {"clips": <as ClipLibrary::fromJson>,
//    "skeletons": {"name": {"idle": {"duration": 1, "loop": true, "events": {"hit": 0.4}}, ...}, ...}}
// (a skeleton entry may also be a whole skeleton object with "animations" and "skins"). Other
// members are left alone. Bad entries are skipped with one error log line each; returns how
// many assets were registered.
int registerMotionTable(const nlohmann::json& table);

// Forgets what was read or registered, so that changed files are read again.
void clearMotionAssetCache();

// Changes whenever a loaded clip may give another answer for a name (a clip registered, the cache cleared or
// its root set): a caller that keeps loadClip's answers keeps them while this stays the same.
unsigned clipAssetsVersion();

}  // namespace motion
