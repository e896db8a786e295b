#pragma once

#include "platform/media/Texture.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace media {

class Renderer;

// Finds sprites by name: "<folder>/<name>.png" in each folder in turn, or a frame of an atlas added
// earlier. Each sprite is read once. A name found nowhere gives an invalid sprite and one log line.
//
// An atlas is a PNG with a JSON file beside it:
//   {"image": "icons.png", "frames": {"gold": {"x": 0, "y": 0, "w": 64, "h": 64}, ...}}
class SpriteLibrary {
 public:
  SpriteLibrary(Renderer& renderer, std::vector<std::string> folders);

  const Sprite& sprite(const std::string& name);
  // Reads an atlas description; false (and a log line) when the file or its image is unusable.
  bool addAtlas(const std::string& jsonPath);

 private:
  Renderer& renderer_;
  std::vector<std::string> folders_;
  std::unordered_map<std::string, Sprite> sprites_;
};

// The folders where the game's pictures are looked up: the assets folder, then the generated placeholder art.
std::vector<std::string> defaultSpriteFolders();
// The generated placeholder art and sounds (the art generator writes there at build time).
std::string generatedAssetsDir();

}  // namespace media
