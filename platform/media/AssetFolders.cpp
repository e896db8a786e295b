#include "platform/media/SpriteLibrary.h"

// Kept apart from the sprite library, which draws through the renderer: code that only needs to know where the
// assets lie does not link it.
namespace media {

std::string generatedAssetsDir() {
  return MATCH3_GENERATED_ASSETS_DIR;
}

std::vector<std::string> defaultSpriteFolders() {
  return {std::string(MATCH3_ASSETS_DIR) + "/art", generatedAssetsDir() + "/art"};
}

}  // namespace media
