#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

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

// Forgets what was read, so that changed files are read again.
void clearMotionAssetCache();

}  // namespace motion
