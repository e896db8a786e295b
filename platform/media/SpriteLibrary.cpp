/*
 * Resolves sprite names through one map, which sprite() fills on demand from PNG files and
 * addAtlas() fills ahead with regions of a shared sheet. A lookup tries the map before the disk,
 * so an atlas frame wins over a PNG of the same name. Both paths load through the renderer, held
 * by reference, so it must outlive their use.
 */
#include "platform/media/SpriteLibrary.h"

#include "platform/engine/Log.h"
#include "platform/media/Renderer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace media {

SpriteLibrary::SpriteLibrary(Renderer& renderer, std::vector<std::string> folders)
    : renderer_(renderer), folders_(std::move(folders)) {}

const Sprite& SpriteLibrary::sprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  Sprite found{name, nullptr, {}};
  // Names come from templates and data files: never let one climb out of the folders.
  const bool safeName = !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
  if (safeName) {
    for (const std::string& folder : folders_) {
      const std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
      std::error_code ec;
      // The first folder holding the file decides: if loading it fails, later folders are not
      // tried. The error_code overload reports filesystem errors as "not a file" instead of
      // throwing.
      if (std::filesystem::is_regular_file(path, ec)) {
        found = renderer_.loadSprite(path.string());
        found.name = name;
        break;
      }
    }
  }
  if (!found.valid()) engine::logInfo("media: no sprite named " + name);
  // Misses are stored too, which keeps a missing name from searching the disk and logging again.
  return sprites_.emplace(name, std::move(found)).first->second;
}

bool SpriteLibrary::addAtlas(const std::string& jsonPath) {
  std::ifstream in(jsonPath);
  if (!in) {
    engine::logInfo("media: cannot read atlas " + jsonPath);
    return false;
  }
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    const std::string imageName = doc.at("image").get<std::string>();
    if (imageName.find("..") != std::string::npos || imageName.empty() || imageName.front() == '/') {
      engine::logInfo("media: atlas " + jsonPath + " names an image outside its folder");
      return false;
    }
    const Sprite sheet = renderer_.loadSprite((std::filesystem::path(jsonPath).parent_path() / imageName).string());
    if (!sheet.valid()) return false;
    for (const auto& [frameName, frame] : doc.at("frames").items()) {
      const RectI source{frame.at("x").get<int>(), frame.at("y").get<int>(), frame.at("w").get<int>(),
                         frame.at("h").get<int>()};
      const bool inside = source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 &&
                          source.x + source.w <= sheet.texture->width() &&
                          source.y + source.h <= sheet.texture->height();
      if (!inside) {
        engine::logInfo("media: atlas " + jsonPath + " frame " + frameName + " lies outside its image");
        continue;
      }
      // Assignment replaces an entry already there, including a stored miss, and every frame
      // shares the one sheet texture.
      sprites_[frameName] = Sprite{frameName, sheet.texture, source};
    }
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Frames stored before the exception stay in the map, even though the result is false.
    engine::logInfo("media: atlas " + jsonPath + " is not valid: " + e.what());
    return false;
  }
}

}  // namespace media
