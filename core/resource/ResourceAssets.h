#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a catalogue id loads to. Pictures are records of a file and a rectangle: the renderer turns
// them into textures (an atlas file is in the form the sprite library reads).
namespace core {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct SpriteAsset {
  std::string name;
  std::filesystem::path image;  // the PNG that holds it
  PixelRect rect;               // its region inside the PNG
};

struct SpriteAtlasAsset {
  std::string name;
  std::filesystem::path file;   // the atlas description
  std::filesystem::path image;  // its PNG
  std::vector<std::pair<std::string, PixelRect>> frames;

  // The frame of that name as a sprite, or nothing.
  std::optional<SpriteAsset> GetSprite(std::string_view frame) const;
  // The description {"image": "x.png", "frames": {"name": {"x":..,"y":..,"w":..,"h":..}}}; nothing when
  // it is unusable.
  static std::shared_ptr<const SpriteAtlasAsset> read(std::string name, const std::filesystem::path& file);
};

// A file the asset layer hands over as it is: a font, a material, an animation clip, a sound.
struct FileAsset {
  std::filesystem::path path;
};

// A configuration-object asset: its file and text, read by the record type that owns the format.
struct DataAsset {
  std::filesystem::path path;
  std::string text;
};

// Width and height of a PNG from its header; nothing when the file is no PNG.
std::optional<PixelRect> pngBounds(const std::filesystem::path& file);

}  // namespace core
